// The document tells its listeners once per change: a drag repaints the moved objects at every
// step, but the selection, the history and the modified flag change once per gesture, and mouse
// moves outside a gesture tell nothing.
#include "core/view/drawmodemachine.h"
#include "core/view/editcommands.h"

#include "fakeviewhost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sylva {
namespace {

using test::pixelRect;

// Typed as DocumentChanges so that they can be joined with | and listed directly in the expected
// vectors.
constexpr DocumentChanges objects = DocumentChange::Objects;
constexpr DocumentChanges selection = DocumentChange::Selection;
constexpr DocumentChanges history = DocumentChange::History;
constexpr DocumentChanges modified = DocumentChange::Modified;

// Starts with one unselected house and one selected house. The listener is added after the tile is
// arranged, so told begins without notices from the setup. Each entry is one call of the listener,
// whatever number of changes it combines.
struct NotificationFixture : test::ViewFixture {
    NotificationFixture() {
        test::arrange(document, [&](AutogenTile& tile) {
            tile.houses = {pixelRect(100, 100, 200, 200), pixelRect(300, 300, 400, 400, 1)};
        });
        document.addListener([this](DocumentChanges changes) { told.push_back(changes); });
    }
    std::vector<DocumentChanges> told;
};

TEST(DocumentNotificationTest, GesturesTellSelectionHistoryAndModifiedOnceAndObjectsPerStep) {
    const struct {
        const char* name;
        ModeCommand mode;
        bool alreadyModified;
        ScreenPoint press;
        // The order counts as well as the content. In the drags, the history entry comes before
        // the first of three object notices, one for each mouse move. The bands change no objects,
        // so their moves add none.
        std::vector<DocumentChanges> expected;
    } cases[] = {
        {"move mode drags the selection",
         ModeCommand::Move,
         false,
         {350, 350},
         {history | modified, objects, objects, objects}},
        {"a second drag leaves the flag alone",
         ModeCommand::Move,
         true,
         {350, 350},
         {history, objects, objects, objects}},
        {"smart drag of an unselected house",
         ModeCommand::SmartSelect,
         false,
         {150, 150},
         {selection | history | modified, objects, objects, objects}},
        {"smart band over empty ground", ModeCommand::SmartSelect, false, {600, 600}, {selection, selection}},
        {"band selection", ModeCommand::Select, false, {600, 600}, {selection}},
    };
    for (const auto& c : cases) {
        NotificationFixture f;
        f.machine.command(c.mode);
        // With the flag already set, the drag has no modified change to tell, which is why that
        // case expects history alone.
        if (c.alreadyModified)
            f.document.markChanged();
        // Drops what the mode command and markChanged told, leaving just the gesture's notices.
        f.told.clear();
        f.machine.leftDown({c.press.x, c.press.y});
        for (int step = 1; step <= 3; ++step) {
            f.machine.mouseMove({c.press.x + 10 * step, c.press.y + 10 * step});
        }
        f.machine.leftUp({c.press.x + 30, c.press.y + 30});
        EXPECT_EQ(f.told, c.expected) << c.name;
    }
}

TEST(DocumentNotificationTest, MouseMovesOutsideAGestureTellNothing) {
    NotificationFixture f;
    // Twenty moves with no button pressed, at a height where neither house lies.
    for (int x = 0; x < 1000; x += 50) {
        f.machine.mouseMove({x, 500});
    }
    EXPECT_TRUE(f.told.empty());
}

TEST(DocumentNotificationTest, EachEditCommandTellsOnce) {
    const struct {
        EditCommand command;
        std::vector<DocumentChanges> expected;
    } cases[] = {
        {EditCommand::Delete, {objects | selection | history | modified}},
        {EditCommand::Copy, {DocumentChange::Clipboard}},
        {EditCommand::SelectAll, {selection}},
        {EditCommand::ZoomFit, {}},
    };
    for (const auto& c : cases) {
        NotificationFixture f;
        EditCommands commands(f.document, f.geometry, f.host);
        ASSERT_TRUE(commands.run(c.command, true));
        EXPECT_EQ(f.told, c.expected) << static_cast<int>(c.command);
    }

    NotificationFixture f;
    EditCommands commands(f.document, f.geometry, f.host);
    commands.run(EditCommand::Delete, true);
    f.told.clear();
    // Undo back to the step the tile was read at leaves it unmodified again.
    commands.run(EditCommand::Undo, true);
    // The modified bit is expected here because the flag changes back from set to clear; a notice
    // stands for a change in either direction.
    EXPECT_EQ(f.told, std::vector<DocumentChanges>{objects | selection | history | modified});
}

} // namespace
} // namespace sylva
