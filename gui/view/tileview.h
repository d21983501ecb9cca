// The editor view: a scroll area that shows the open tile with its neighbours and objects, zooms
// and scrolls by the view geometry's rules, forwards the mouse to the draw-mode state machine and
// reports its counters and the cursor position.
#pragma once

#include "core/document/tiledocument.h"
#include "core/view/drawmodemachine.h"
#include "core/view/editcommands.h"
#include "core/view/statuspanes.h"
#include "core/view/tileshapetools.h"
#include "core/view/viewcolours.h"
#include "core/view/viewgeometry.h"
#include "core/view/viewhost.h"
#include "gui/view/tilepainter.h"
#include "gui/view/viewrenderer.h"

#include <QAbstractScrollArea>
#include <QImage>

class QMenu;

namespace sylva {

class TileView : public QAbstractScrollArea, public ViewHost {
    Q_OBJECT
  public:
    // Shows the document, which outlives the view.
    explicit TileView(TileDocument& document, QWidget* parent = nullptr);
    ~TileView() override;

    TileDocument& document() { return document_; }
    const TileDocument& document() const { return document_; }
    const AutogenTile& tile() const { return document_.tile(); }
    const ViewGeometry& geometry() const { return geometry_; }
    DrawModeMachine& machine() { return machine_; }
    EditCommands& editCommands() { return edits_; }
    TileShapeTools& shapeTools() { return shapeTools_; }

    bool shadeObjects() const { return shadeObjects_; }
    void setShadeObjects(bool on);
    bool showIdTags() const { return showIdTags_; }
    void setShowIdTags(bool on);
    // Takes the colours from the document's settings again.
    void refreshColours();
    // Turns the tile bitmap and every loaded neighbour upside down at once.
    void flipBitmaps();

    // Shows the tile named by the document's bitmap path; `keepZoom` keeps the zoom, otherwise
    // the bitmap is fitted to the window. False when the tile on screen stays (its bitmap
    // could not be read).
    bool loadTile(bool keepZoom);
    // Opens a bitmap, or the bitmap beside a chosen .agn file; the caller has offered to save.
    bool openTile(const QString& chosenPath);
    // Moves to a neighbouring tile after offering to save; false when the tile stays.
    bool goNeighbour(int east, int north);

    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Saves the tile to its file and compiles the XML objects of its folder.
    void compileXmlObjects();
    // The "Edit" pop-up menu a right click on the tile shows; its actions are the window's.
    void setEditMenu(QMenu* menu) { editMenu_ = menu; }
    QMenu* editMenu() const { return editMenu_; }

    // The current state painted into an image of the view's client size, by the cached and
    // partial paths a paint event takes.
    QImage paintedImage();
    // The scene the view paints, without its objects.
    TileScene scene() const;

    // ViewHost
    void redraw() override;
    void captureMouse() override;
    void releaseMouse() override;
    void showEditMenu(ScreenPoint at, bool selectionCommands) override;
    bool openNeighbour(int dx, int dy) override { return goNeighbour(dx, dy); }
    void mouseMovedTo(TilePoint tile) override;

  signals:
    // After a tile is loaded.
    void tileLoaded();
    // At the end of every paint.
    void countersPainted(const sylva::ObjectCounts& counts);
    void cursorMoved(const QString& text);
    // Something the command enable rules look at may have changed: the document's selection,
    // history, clipboard or modified flag, or the draw mode or drag state a press or release
    // left; at most once per mouse event and never on a mere mouse move.
    void stateChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void documentChanged(DocumentChanges changes);
    // Runs one mouse event through the state machine and tells the state once if it changed.
    template <typename Step> void runMachine(Step step);
    void refreshImages();
    // Asks for a paint of what the state changed since the frame on screen, and tells changed
    // counters at once (an object that went off screen changes no pixel).
    void scheduleRepaint();
    TileScene sceneWithObjects(const ConstKindLists& lists) const;
    // Brings the kept frame up to the state, tells the counters and returns what changed.
    QRect renderFrame();
    void syncScrollBars();
    void onScrollAction(ScrollAxis axis, int action);

    TileDocument& document_;
    ChangeListeners::Id listener_;
    // Within runMachine, document changes wait for its end.
    bool inMachineStep_ = false;
    bool stateTold_ = false;
    // Within a mouse move, repaints wait for its end.
    bool inMouseMove_ = false;
    bool repaintWanted_ = false;
    ViewGeometry geometry_;
    TileShapeTools shapeTools_;
    DrawModeMachine machine_;
    EditCommands edits_;
    ViewColours colours_;
    bool shadeObjects_ = true;
    bool showIdTags_ = true;
    QImage tileImage_;
    std::array<QImage, neighbourCount> neighbourImages_;
    ViewRenderer renderer_;
    ObjectCounts toldCounts_;
    QMenu* editMenu_ = nullptr;
};

} // namespace sylva
