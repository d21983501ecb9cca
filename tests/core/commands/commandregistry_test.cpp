/*
 * Checks the registry that holds the commands with their ids, batch words and keys, and the texts
 * derived from it for menus, tooltips and the shortcut list. The tests share one small set of
 * commands, built afresh by sample(), so a test may add to its own copy. Clashes are caught while
 * adding, which lets the lookups assume that an id, word or key has one owner.
 */
#include "core/commands/commandregistry.h"
#include "core/commands/shortcutlist.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace sylva {
namespace {

// The five entries differ on purpose: "copy" has two keys, "shadeObjects" has none, "panToolbar"
// borrows the key of "pan" through keyOf, and the batch entry has a word but no menu text.
CommandRegistry sample() {
    CommandRegistry registry;
    registry.add({.id = "pan", .text = "Pan", .key = "N", .shortText = "Pan", .checkable = true});
    registry.add(
        {.id = "copy", .text = "&Copy", .key = "Ctrl+C", .alternateKey = "Ctrl+Insert", .shortText = "Copy"});
    registry.add({.id = "shadeObjects", .text = "Shade objects", .shortText = "Shade objects"});
    registry.add({.id = "panToolbar", .text = "Pan", .keyOf = "pan", .shortText = "Pan here"});
    registry.add({.id = "batch.deleteVegs", .word = "deleteVegs", .help = "Deletes all vegetation areas"});
    return registry;
}

TEST(CommandRegistryTest, FindsCommandsByIdAndBatchWordsInAnyCase) {
    const CommandRegistry registry = sample();
    EXPECT_EQ(registry.at("copy").key, "Ctrl+C");
    // Ids are matched exactly, while batch words ignore case.
    EXPECT_EQ(registry.find("Copy"), nullptr);
    EXPECT_EQ(registry.findWord("DELETEVEGS"), &registry.at("batch.deleteVegs"));
    EXPECT_EQ(registry.findWord("deleteveg"), nullptr);
    // An empty word must not match the commands that were added without one.
    EXPECT_EQ(registry.findWord(""), nullptr);
    ASSERT_EQ(registry.all().size(), 5u);
    EXPECT_EQ(registry.all().front().id, "pan");
}

TEST(CommandRegistryTest, AMissingIdIsReportedByNameNotReadPastTheEnd) {
    const CommandRegistry registry = sample();
    try {
        static_cast<void>(registry.at("zoomMenu"));
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No command \"zoomMenu\" is registered");
    }
}

TEST(CommandRegistryTest, RefusesASecondIdWordOrKey) {
    // Words and keys clash even when only their case differs. In the last entry Shift+Insert is
    // free, and it is the alternate key that collides with the alternate key of "copy".
    const CommandSpec clashes[] = {
        {.id = "pan", .text = "Other"},
        {.id = "batch.other", .word = "DeleteVegs"},
        {.id = "other", .text = "Other", .key = "n"},
        {.id = "other", .text = "Other", .key = "Shift+Insert", .alternateKey = "ctrl+insert"},
    };
    for (const CommandSpec& clash : clashes) {
        CommandRegistry registry = sample();
        EXPECT_THROW(registry.add(clash), std::logic_error) << clash.id;
        // A refused command must leave the registry as it was, with its five entries.
        EXPECT_EQ(registry.all().size(), 5u);
    }
}

TEST(CommandRegistryTest, MenuTextsAndTooltipsCarryTheKey) {
    const CommandRegistry registry = sample();
    EXPECT_EQ(menuText(registry.at("pan")), "Pan\tN");
    EXPECT_EQ(toolTip(registry.at("pan"), registry), "Pan (N)");
    EXPECT_EQ(menuText(registry.at("copy")), "&Copy\tCtrl+C");
    EXPECT_EQ(toolTip(registry.at("shadeObjects"), registry), "Shade objects");
    // The same mode under another id names the key that runs it, without taking the key twice.
    EXPECT_EQ(toolTip(registry.at("panToolbar"), registry), "Pan here (N)");
    EXPECT_EQ(menuText(registry.at("panToolbar")), "Pan");
}

// Each command once: a mode's second number and a button that only opens a menu are left out.
TEST(ShortcutListTest, ListsEveryEditorCommandOnceWithAllItsKeys) {
    CommandRegistry registry = sample();
    registry.add({.id = "zoomMenu", .text = "Zoom", .shortText = "Zoom", .opensMenuOnly = true});
    const std::vector<ShortcutRow> rows = shortcutList(registry);
    // Of six commands, "panToolbar", the batch command and "zoomMenu" drop out. "Shade objects"
    // stays in the list with an empty key text.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].command, "Pan");
    EXPECT_EQ(rows[0].keys, "N");
    EXPECT_EQ(rows[1].keys, "Ctrl+C, Ctrl+Insert");
    EXPECT_EQ(rows[2].command, "Shade objects");
    EXPECT_EQ(rows[2].keys, "");
}

} // namespace
} // namespace sylva
