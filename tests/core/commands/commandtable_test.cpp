/*
 * Checks the fixed command table as a whole, then the menu texts and tooltips made from its rows.
 * The first test walks all rows, so a new row is covered without a change here; the second
 * compares a selection of rows with written-out texts.
 */
#include "core/commands/commandtable.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace sylva {
namespace {

std::string lowered(std::string_view key) {
    std::string text(key);
    // The unsigned char parameter matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST(CommandTableTest, EachCommandHasOneRowAndEachKeyOneCommand) {
    std::set<Command> commands;
    std::map<std::string, std::string_view> keyOwners;
    for (const CommandRow& row : commandTable()) {
        EXPECT_TRUE(commands.insert(row.command).second) << row.shortText;
        EXPECT_FALSE(row.text.empty());
        EXPECT_FALSE(row.shortText.empty());
        for (std::string_view key : {row.key, row.alternateKey}) {
            if (key.empty()) {
                continue;
            }
            // On a clash emplace keeps the earlier entry, so the message can name both commands.
            const auto [owner, added] = keyOwners.emplace(lowered(key), row.shortText);
            EXPECT_TRUE(added) << key << ": " << owner->second << " and " << row.shortText;
        }
        // An alternate key is allowed only beside a main key.
        EXPECT_TRUE(row.alternateKey.empty() || !row.key.empty()) << row.shortText;
        // Compares addresses: the lookup must return the table's own row, not an equal one
        // elsewhere.
        EXPECT_EQ(&commandRow(row.command), &row);
    }
}

TEST(CommandTableTest, MenuTextsAndTooltipsCarryTheKey) {
    const struct {
        Command command;
        const char* menuText;
        const char* toolTip;
    } cases[] = {
        {Command::Pan, "Pan\tN", "Pan (N)"},
        {Command::Open, "&Open...\tCtrl+O", "Open (Ctrl+O)"},
        {Command::SaveAs, "Save &As...\tCtrl+Shift+S", "Save As (Ctrl+Shift+S)"},
        {Command::Exit, "E&xit\tCtrl+Q", "Exit (Ctrl+Q)"},
        {Command::Copy, "&Copy\tCtrl+C", "Copy (Ctrl+C)"},
        {Command::RotateLeft, "Rotate Left\t,", "Rotate Left (,)"},
        {Command::ShadeObjects, "Shade objects", "Shade objects"},
        {Command::MergeAgn, "Merge AGN...", "Merge AGN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menuText(commandRow(c.command)), c.menuText);
        EXPECT_EQ(toolTip(commandRow(c.command)), c.toolTip);
    }
}

} // namespace
} // namespace sylva
