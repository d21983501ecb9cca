// The command "Open by Coordinates": the save question, the dialog, then the tile in the
// folder or the search of its tree, with the choice among several copies.
#pragma once

class QWidget;

namespace sylva {

class Messages;
class SimulatorConnection;
class TileView;

// False when no other tile was opened (cancelled, not found, or a save that failed).
bool runOpenByCoordinates(TileView& view, SimulatorConnection& simulator, Messages& messages,
                          QWidget* parent);

} // namespace sylva
