#include "core/platform/companionfile.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct CompanionCase {
    const char* source;
    const char* from;
    const char* to;
    const char* expected;
};

class CompanionFileTest : public ::testing::TestWithParam<CompanionCase> {};

TEST_P(CompanionFileTest, DerivesTheCompanionInTheSameFolder) {
    const CompanionCase& c = GetParam();
    // Compared as paths: Windows joins the folder with its own separator.
    EXPECT_EQ(companionFile(c.source, c.from, c.to), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompanionFileTest,
    ::testing::Values(CompanionCase{"/data/Tiles/00332111232su.bmp", "su.bmp", "an.agn",
                                    "/data/Tiles/00332111232an.agn"},
                      CompanionCase{"x/00332111232SU.BMP", "su.bmp", "an.agn", "x/00332111232an.agn"},
                      CompanionCase{"/t/00332111232an.agn", "an.agn", "xm.xml", "/t/00332111232xm.xml"},
                      CompanionCase{"00332111232an.agn", "an.agn", "su.bmp", "00332111232su.bmp"},
                      // Names not shaped like a tile still get a companion that is not the source.
                      CompanionCase{"/t/merge.agn", "an.agn", "xm.xml", "/t/mergexm.xml"},
                      CompanionCase{"/t/xm.xml", "an.agn", "xm.xml", "/t/xmxm.xml"},
                      CompanionCase{"/t/Forest.PNG", "su.bmp", "an.agn", "/t/forestan.agn"},
                      CompanionCase{"/t/noextension", "an.agn", "xm.xml", "/t/noextensionxm.xml"}));

} // namespace
} // namespace sylva
