// The editor view's frame, kept between paints: the scaled bitmaps live in a cached background
// that a scroll shifts and only a zoom, a resize or new bitmaps paint again; a drag, a rubber
// band, a placement or a selection change repaints only the rectangle that changed, over that
// background; a scroll shifts the frame as well and repaints only the uncovered strips and the
// objects at the sides; a large area is painted in bands on several threads. Every frame is pixel
// for pixel what one paint of the whole scene gives.
#pragma once

#include "core/view/backgroundlayout.h"
#include "core/view/scenefootprint.h"
#include "gui/view/bandedpaint.h"
#include "gui/view/paintworkers.h"
#include "gui/view/tilepainter.h"

#include <QImage>
#include <QRect>
#include <array>
#include <optional>
#include <vector>

namespace sylva {

class ViewRenderer {
  public:
    // No band of a paint or a scroll holds fewer than `leastBandPixels`.
    explicit ViewRenderer(int threads, int leastBandPixels = defaultLeastBandPixels);

    // Brings the frame up to the scene and returns the rectangle of it that changed.
    QRect render(const TileScene& scene);
    // The rectangle the next render would change, painting nothing.
    QRect pendingChange(const TileScene& scene) const;
    const QImage& frame() const { return frame_; }

  private:
    // What every object's colour and shape depend on beside its own fields.
    struct Look {
        ViewColours colours;
        bool shadeObjects = true;
        bool showIdTags = false;

        friend bool operator==(const Look&, const Look&) = default;
    };
    using ImageKeys = std::array<qint64, neighbourCount + 1>;

    struct Plan {
        BackgroundPlan background;
        SceneFootprint footprint;
        // What the frame will show differently.
        QRect changed;
        // The frame moves with the background's shift before the areas are painted.
        bool shiftsFrame = false;
        std::vector<QRect> areas;
    };

    Plan plan(const TileScene& scene) const;
    void updateBackground(const TileScene& scene, const BackgroundPlan& plan);
    void shift(QImage& image, const BackgroundPlan& plan);

    PaintWorkers workers_;
    int leastBandPixels_;
    QImage background_;
    QImage frame_;
    std::optional<BackgroundLayout> layout_;
    ImageKeys imageKeys_{};
    std::optional<SceneFootprint> footprint_;
    std::optional<Look> look_;
};

} // namespace sylva
