// The commands the view carries out, registered with their texts and keys and bound to the
// router: the draw modes and the pan of the mouse state machine, the edit commands, the pop-up
// menu's commands at the mouse and the keyboard's stand-ins for the left button.
#pragma once

#include "core/commands/commandregistry.h"
#include "core/commands/commandrouter.h"
#include "core/view/drawmodemachine.h"
#include "core/view/editcommands.h"

#include <functional>

namespace sylva {

void registerViewCommands(CommandRegistry& registry);
// `tileNameSet` tells whether a tile is named, which most commands wait for.
void bindViewCommands(CommandRouter& router, DrawModeMachine& machine, EditCommands& edits,
                      std::function<bool()> tileNameSet);

} // namespace sylva
