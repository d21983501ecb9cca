// Complexity keywords, model paths and GUIDs of declared XML objects.
#include "core/library/xmlobjectparams.h"
#include "core/platform/guid.h"

#include <gtest/gtest.h>

#include <set>

namespace sylva {
namespace {

TEST(XmlObjectParams, ComplexityKeywordsAndBack) {
    const char* keywords[] = {"VERY_SPARSE", "SPARSE", "NORMAL", "DENSE", "VERY_DENSE", "EXTREMELY_DENSE"};
    // Both directions are tied to the same index, so the keywords above must stand in the order of
    // complexityNames.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(complexityKeyword(complexityNames[static_cast<std::size_t>(i)]), keywords[i]);
        EXPECT_EQ(complexityIndex(keywords[i]), i);
    }
    EXPECT_EQ(complexityIndex("normal"), defaultComplexityIndex);
    // Text that is no keyword gives the default index instead of an error.
    EXPECT_EQ(complexityIndex(""), defaultComplexityIndex);
}

TEST(XmlObjectParams, DefaultsOfANewDocument) {
    XmlObjectParams params;
    EXPECT_EQ(params.scale, 1.0f);
    EXPECT_EQ(params.name, "Unknown");
    EXPECT_EQ(params.complexity, "NORMAL");
    EXPECT_EQ(params.length, 10.0f);
    EXPECT_TRUE(params.altitudeIsAgl);
}

TEST(XmlObjectParams, ModelPathsUseForwardSlashes) {
    // Each backslash becomes a forward slash, the drive letter stays, and a path that already has
    // forward slashes comes back unchanged.
    EXPECT_EQ(libraryMdlPath("C:\\Models\\hangar.mdl"), "C:/Models/hangar.mdl");
    EXPECT_EQ(libraryMdlPath("/home/m/a.mdl"), "/home/m/a.mdl");
}

TEST(XmlObjectParams, OnlySelectedObjectsTakeThePlacementParameters) {
    ObjectList objects(3);
    objects[0].selected = 1;
    objects[0].key = "HANGAR";
    objects[2].selected = 1;
    XmlObjectParams params;
    params.scale = 2.5f;
    params.altitude = 12.0f;
    params.altitudeIsAgl = false;
    params.complexity = "DENSE";
    params.name = "Other";
    // The result is the number of objects changed: 2 of the 3, since the middle one is not
    // selected.
    EXPECT_EQ(applyToSelected(objects, params), 2);
    EXPECT_EQ(objects[0].scale, 2.5f);
    EXPECT_EQ(objects[0].imageComplexity, "DENSE");
    EXPECT_FALSE(objects[0].altitudeIsAgl);
    // The parameters carry the name "Other", but applying them sets the placement and must not
    // turn the object into a different model.
    EXPECT_EQ(objects[0].key, "HANGAR");
    // A fresh object has scale 0, so this shows that the object not selected was left alone.
    EXPECT_EQ(objects[1].scale, 0.0f);
    EXPECT_EQ(objects[2].altitude, 12.0f);
}

TEST(Guid, ThirtyTwoUpperCaseDigitsEachTimeDifferent) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string guid = newGuid();
        ASSERT_EQ(guid.size(), 32u);
        EXPECT_EQ(guid.find_first_not_of("0123456789ABCDEF"), std::string::npos) << guid;
        // The first two groups of a GUID have 8 and 4 digits, so index 12 is the first digit of
        // the third group.
        EXPECT_EQ(guid[12], '4') << guid; // a random GUID says so in its version digit
        // insert reports false for a value already in the set, so a repeated GUID fails here.
        EXPECT_TRUE(seen.insert(guid).second) << guid;
    }
}

} // namespace
} // namespace sylva
