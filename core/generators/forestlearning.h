// Learning forest detection from examples: the colour box, the threshold and, for a fixed width
// grid, the width with which detection reproduces the vegetation areas a user drew on a tile.
// The measure is the intersection over union of the detected squares with the areas, both
// counted by pixel centres on the tile's pixel grid.
#pragma once

#include "core/generators/forestdetection.h"
#include "core/model/geometry.h"
#include "core/model/objectlist.h"
#include "core/platform/messages.h"
#include "core/tiles/tilebitmap.h"

#include <functional>
#include <optional>

namespace sylva {

struct ForestLearningRequest {
    // The grid to start from: its mode is kept, and so is its number in fixed number mode.
    ForestGrid grid;
    // Where the user has finished marking forest; outside it nothing is known and nothing counts.
    // None means the whole tile.
    std::optional<VegRect> doneArea;
};

struct ForestLearning {
    enum class Outcome { Learned, Refused, Cancelled };
    Outcome outcome = Outcome::Refused;
    HsvBox box;
    ForestGrid grid;
    // Intersection over union of the detection with these values and the areas, 0 .. 1.
    double score = 0.0;
};

// Called with the share of the work done (0 .. 1); answering false cancels the learning.
using ForestLearningProgress = std::function<bool(double done)>;

// The bounds of the box are learned in thousandths, the threshold in hundredths. A tile without
// a 24-bit picture, without vegetation areas or without any of them inside the done area is
// refused with a message. The same inputs always give the same values.
ForestLearning learnForestDetection(const TileBitmap& bitmap, const ObjectList& vegAreas,
                                    const ForestLearningRequest& request, Messages& messages,
                                    const ForestLearningProgress& progress = {});

// Keeps learned values in the detection settings: the box, the threshold and, for a fixed width
// grid, the width.
void storeForestLearning(ForestDetectionSettings& settings, const ForestLearning& learned);

// The score in whole per cent, rounded down so that 100 means every pixel agrees.
int forestScorePercent(double score);

// The score of a detection against the areas, as learning measures it.
double forestAgreement(const TileBitmap& bitmap, const ObjectList& vegAreas,
                       const std::vector<VegRect>& squares,
                       const std::optional<VegRect>& doneArea = std::nullopt);

} // namespace sylva
