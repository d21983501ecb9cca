// Learning on the demo tile, read as the editor reads it: the learning itself is tested on
// painted pictures beside the generators.
#include "core/document/tiledocument.h"
#include "core/generators/forestlearning.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sylva {
namespace {

TEST(ForestLearningTest, LearnsTheDemoTilesForestFromItsDetectedVegetation) {
    // The demo tile's landscape is painted with shaded colours; its vegetation is the detection
    // with the default settings, which learning from it must reproduce.
    const std::filesystem::path demo = std::filesystem::path(SYLVA_SOURCE_DIR) / "demo";
    TileBitmap bitmap;
    PictureInfo info;
    ASSERT_TRUE(bitmap.load(demo / "011223200300303su.bmp", info));
    RecordedMessages messages;
    Session session(messages, nullptr);
    TileDocument document(session);
    ASSERT_TRUE(document.readTile(demo / "011223200300303an.agn").ok());
    const ObjectList& areas = document.tile().vegAreas;
    ASSERT_FALSE(areas.empty());
    const ForestLearning learned = learnForestDetection(
        bitmap, areas, ForestLearningRequest{forestGridOf(ForestDetectionSettings{}), {}}, messages);
    ASSERT_EQ(learned.outcome, ForestLearning::Outcome::Learned);
    EXPECT_GE(learned.score, 0.95);
}

} // namespace
} // namespace sylva
