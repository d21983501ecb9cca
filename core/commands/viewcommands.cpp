// The view's commands and the machine or edit command each one runs.
#include "core/commands/viewcommands.h"

namespace sylva {

namespace {

using C = Command;

// Fills the router with closures that answer for the view's commands. Three constant tables pair a
// command with a draw mode, an edit or a method of the machine, and bindViewCommands turns each
// row into a binding; the two commands that move or copy the selection here are bound by hand. The
// closures hold machine and edits by reference, so both must outlive the bindings, while the table
// row and tileNameSet are copied in.
struct ModeBinding {
    Command command;
    ModeCommand mode;
};

// The toolbar's Move selected is the menu's Move under another number.
constexpr ModeBinding modeBindings[] = {
    {C::Move, ModeCommand::Move},
    {C::MoveSelected, ModeCommand::MoveToolbar},
    {C::Select, ModeCommand::Select},
    {C::SmartSelect, ModeCommand::SmartSelect},
    {C::ZoomArea, ModeCommand::ZoomArea},
    {C::House, ModeCommand::House},
    {C::HouseLine, ModeCommand::HouseLine},
    {C::RowHouse, ModeCommand::RowHouse},
    {C::RowHouseLine, ModeCommand::RowHouseLine},
    {C::SimpleVegArea, ModeCommand::SimpleVegArea},
    {C::PolygonTreeArea, ModeCommand::PolygonTreeArea},
    {C::LibObject, ModeCommand::LibObject},
    {C::LibObjectLine, ModeCommand::LibObjectLine},
    {C::SingleTree, ModeCommand::SingleTree},
    {C::XmlObject, ModeCommand::XmlObject},
    {C::XmlObjectLine, ModeCommand::XmlObjectLine},
    {C::Pan, ModeCommand::Pan},
};

struct EditBinding {
    Command command;
    EditCommand edit;
};

constexpr EditBinding editBindings[] = {
    {C::SelectAll, EditCommand::SelectAll},
    {C::SelectHouses, EditCommand::SelectHouses},
    {C::SelectRowHouses, EditCommand::SelectRowHouses},
    {C::SelectLibObjects, EditCommand::SelectLibObjects},
    {C::SelectXmlObjects, EditCommand::SelectXmlObjects},
    {C::SelectVegetation, EditCommand::SelectVegetation},
    {C::DeselectAll, EditCommand::DeselectAll},
    {C::DeselectHouses, EditCommand::DeselectHouses},
    {C::DeselectRowHouses, EditCommand::DeselectRowHouses},
    {C::DeselectLibObjects, EditCommand::DeselectLibObjects},
    {C::DeselectXmlObjects, EditCommand::DeselectXmlObjects},
    {C::DeselectVegetation, EditCommand::DeselectVegetation},
    {C::Delete, EditCommand::Delete},
    {C::Copy, EditCommand::Copy},
    {C::Cut, EditCommand::Cut},
    {C::Paste, EditCommand::Paste},
    {C::Undo, EditCommand::Undo},
    {C::Redo, EditCommand::Redo},
    {C::RotateLeft, EditCommand::RotateLeft},
    {C::RotateRight, EditCommand::RotateRight},
    {C::ZoomFit, EditCommand::ZoomFit},
    {C::OptimiseVegetation, EditCommand::OptimiseVegetation},
    {C::DetectForests, EditCommand::DetectForests},
};

struct MouseBinding {
    Command command;
    // A member function without parameters, called on the machine that was given at binding time.
    void (DrawModeMachine::*run)();
};

constexpr MouseBinding mouseBindings[] = {
    {C::CenterHere, &DrawModeMachine::centerHere},
    {C::ClickAtMouse, &DrawModeMachine::clickAtLastMouse},
    {C::PressAtMouse, &DrawModeMachine::pressAtLastMouse},
    {C::ReleaseAtMouse, &DrawModeMachine::releaseAtLastMouse},
};

} // namespace

void bindViewCommands(CommandRouter& router, DrawModeMachine& machine, EditCommands& edits,
                      std::function<bool()> tileNameSet) {
    for (const ModeBinding& b : modeBindings) {
        // tileNameSet is asked again at each query, so the answer follows the present state
        // without binding anew. Of the bindings made here only the modes can show a check.
        router.bind(b.command,
                    {[&machine, b] { machine.command(b.mode); },
                     [&machine, b, tileNameSet] { return machine.isEnabled(b.mode, tileNameSet()); },
                     [&machine, b] { return machine.isChecked(b.mode); }});
    }
    // An edit is given the tile name state when it runs as well, not just when it is asked whether
    // it is enabled.
    for (const EditBinding& b : editBindings) {
        router.bind(b.command, {[&edits, b, tileNameSet] { edits.run(b.edit, tileNameSet()); },
                                [&edits, b, tileNameSet] { return edits.isEnabled(b.edit, tileNameSet()); },
                                {}});
    }
    // Shared by Move here and Copy here. The name is tested first, so the machine is not asked
    // while none is set.
    const auto movesSelection = [&machine, tileNameSet] {
        return tileNameSet() && machine.canMoveOrCopyHere();
    };
    router.bind(C::MoveHere, {[&machine] { machine.moveHere(); }, movesSelection, {}});
    router.bind(C::CopyHere, {[&machine] { machine.copyHere(); }, movesSelection, {}});
    for (const MouseBinding& b : mouseBindings) {
        // The two empty functions make the router treat these as always enabled and never checked.
        router.bind(b.command, {[&machine, b] { (machine.*b.run)(); }, {}, {}});
    }
}

} // namespace sylva
