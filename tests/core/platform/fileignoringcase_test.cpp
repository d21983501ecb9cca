/*
 * Looks up names in a scratch folder whose files differ only in letter case, and checks which path
 * comes back.
 */
#include "core/platform/fileignoringcase.h"
#include "fixtures/scratchfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace sylva {
namespace {

TEST(FileIgnoringCaseTest, FindsTheFileWhoseNameDiffersOnlyInCase) {
    const test::ScratchFolder scratch("sylva-Case-");
    const std::filesystem::path& folder = scratch.path();
    for (const char* name : {"0123su.bmp", "0123SU.BMP", "exact.bmp", "Exact.bmp"}) {
        std::ofstream(folder / name) << "x";
    }
    EXPECT_EQ(existingPathIgnoringCase(folder / "exact.bmp"), folder / "exact.bmp");
#ifdef _WIN32
    // The file system ignores letter case: the name asked for opens the file.
    EXPECT_EQ(existingPathIgnoringCase(folder / "0123Su.bmp"), folder / "0123Su.bmp");
#else
    // Two files match here; the expected one comes first in byte order, where capitals precede
    // small letters.
    EXPECT_EQ(existingPathIgnoringCase(folder / "0123Su.bmp"), folder / "0123SU.BMP");
#endif
    // Without a match the path comes back as it was asked for.
    EXPECT_EQ(existingPathIgnoringCase(folder / "0124Su.bmp"), folder / "0124Su.bmp");
    // The folder is taken as written.
    std::filesystem::path upperFolder = folder.string();
    // substr(5) drops the leading sylva, so only the folder's case differs.
    upperFolder.replace_filename("SYLVA" + folder.filename().string().substr(5));
    EXPECT_EQ(existingPathIgnoringCase(upperFolder / "0123su.bmp"), upperFolder / "0123su.bmp");
}

} // namespace
} // namespace sylva
