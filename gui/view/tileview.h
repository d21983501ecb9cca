// The editor view: a scroll area that shows the open tile with its neighbours and objects, zooms
// and scrolls by the view geometry's rules and reports its counters and the cursor position.
#pragma once

#include "core/view/drawingstate.h"
#include "core/view/statuspanes.h"
#include "core/view/tiledocument.h"
#include "core/view/viewcolours.h"
#include "core/view/viewgeometry.h"
#include "gui/view/tilepainter.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace sylva {

class TileView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Without an environment the tile keeps the built-in settings and never touches Sylva.ini.
    TileView(Messages& messages, const SettingsEnvironment* environment, QWidget* parent = nullptr);

    TileDocument& document() { return document_; }
    const TileDocument& document() const { return document_; }
    AutogenTile& tile() { return document_.tile; }
    const ViewGeometry& geometry() const { return geometry_; }
    DrawingState& drawing() { return drawing_; }

    bool shadeObjects() const { return shadeObjects_; }
    void setShadeObjects(bool on);
    bool showIdTags() const { return showIdTags_; }
    void setShowIdTags(bool on);
    // Takes the colours from the tile's settings again.
    void refreshColours();

    // Shows the tile named by the document's bitmap path; `redraw` keeps the zoom, otherwise the
    // bitmap is fitted to the window.
    void loadTile(bool redraw);
    // Opens a bitmap, or the bitmap beside a chosen .agn file; the caller has offered to save.
    void openTile(const QString& chosenPath);
    // Moves to a neighbouring tile after offering to save.
    void goNeighbour(int east, int north);

    void zoomIn();
    void zoomOut();
    void resetZoom();
    void zoomFit();
    // The next left-button drag is a Zoom Area rectangle.
    void startZoomArea();
    void setZoom(float zoom);
    // Takes the document's objects as changed: repaint and tell the frame.
    void objectsChanged();

    // One paint of the current state into an image of the view's client size.
    QImage paintedImage();
    // The scene the view paints, for other painters (a picture of the tile).
    TileScene scene() const;

signals:
    // After a tile is loaded.
    void tileLoaded();
    // At the end of every paint.
    void countersPainted(const sylva::ObjectCounts& counts);
    void cursorMoved(const QString& text);
    // Something the command enable rules look at changed.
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
    void refreshImages();
    void syncScrollBars();
    void redraw();
    void onScrollAction(ScrollAxis axis, int action);

    TileDocument document_;
    ViewGeometry geometry_;
    DrawingState drawing_;
    ViewColours colours_;
    bool shadeObjects_ = true;
    bool showIdTags_ = true;
    QImage tileImage_;
    std::array<QImage, neighbourCount> neighbourImages_;
    ScreenPoint lastMouse_;
    QImage buffer_;
};

} // namespace sylva
