/*
 * Looks up entry points in modules by file name and checks the address or the error text that
 * comes back.
 */
#include "core/platform/moduleloader.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(ModuleLoaderTest, AModuleIsFoundNextToTheProgramAndAMissingOneIsNamed) {
    std::string error;
    EXPECT_NE(moduleSymbol("sylva-vector.so", "sylva_vector_module", error), nullptr) << error;
    EXPECT_EQ(moduleSymbol("sylva-vector.so", "no_such_entry", error), nullptr);
    // The module was found but has no such entry, which is told apart from a module that was not
    // found.
    EXPECT_EQ(error, "sylva-vector.so lacks no_such_entry");
    EXPECT_EQ(moduleSymbol("sylva-missing.so", "entry", error), nullptr);
#ifdef _WIN32
    // A module named as on Linux is the DLL of that name on Windows.
    EXPECT_TRUE(error.starts_with("sylva-missing.dll is in none of ")) << error;
    EXPECT_NE(error.find("\\lib\\sylva\\sylva-missing.dll"), std::string::npos) << error;
#else
    EXPECT_TRUE(error.starts_with("sylva-missing.so is in none of ")) << error;
    // The message goes on with the places tried, one of them under lib/sylva.
    EXPECT_NE(error.find("/lib/sylva/sylva-missing.so"), std::string::npos) << error;
#endif
}

} // namespace
} // namespace sylva
