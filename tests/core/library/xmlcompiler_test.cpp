// The order in which a folder's tiles are grouped for the scenery compiler.
#include "core/library/xmlcompiler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace sylva {
namespace {

// The exchange sort that fixes the order, as the reference for the faster one.
void exchangeSort(std::vector<std::string>& names) {
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (std::stoull(names[j]) < std::stoull(names[i])) {
                std::swap(names[i], names[j]);
            }
        }
    }
}

TEST(TileNameSortTest, MatchesTheExchangeSortOnRandomNames) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> names(random() % 60);
        for (std::string& name : names) {
            for (int digit = 0; digit < 15; ++digit) {
                name += static_cast<char>('0' + random() % (round % 2 ? 2 : 4));
            }
        }
        std::vector<std::string> expected = names;
        exchangeSort(expected);
        sortTileNames(names);
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace sylva
