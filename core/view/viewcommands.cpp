// The view's commands: the draw modes and the pan of the mouse state machine, the edit commands,
// the pop-up menu's commands at the mouse and the keyboard's stand-ins for the left button.
#include "core/view/viewcommands.h"

namespace sylva {

namespace {

// Keeps the view's commands in four constant tables, whose rows pair a CommandSpec with what the
// command triggers: a ModeCommand, an EditCommand or a member function of DrawModeMachine.
// registerViewCommands hands the specs to the registry; bindViewCommands walks the same tables and
// gives the router the callbacks under the same ids. A new row is therefore both registered and
// bound without further code. No state is kept here: the callbacks put their questions to the
// machine, the edit commands and tileNameSet when they are called.
struct ModeBinding {
    // The id ties the two passes together, as it is registered with the spec and bound by the same
    // text. It has to differ from the ids in all four tables, not just in its own.
    CommandSpec spec;
    // Goes to the machine for running, enabling and checking alike, so a mode needs no function of
    // its own. The rows "move" and "moveSelected" hold different values, which lets the machine
    // tell them apart.
    ModeCommand mode;
};

// The toolbar's Move selected is the menu's Move under another number.
constexpr ModeBinding modeBindings[] = {
    {{.id = "move",
      .text = "Move",
      .key = "M",
      .shortText = "Move",
      .icon = "moveselected",
      .checkable = true,
      .number = 32839},
     ModeCommand::Move},
    {{.id = "moveSelected",
      .text = "Move selected",
      .keyOf = "move",
      .shortText = "Move selected",
      .icon = "moveselected",
      .checkable = true,
      .number = 32807},
     ModeCommand::MoveToolbar},
    {{.id = "select",
      .text = "Select",
      .key = "S",
      .shortText = "Select",
      .icon = "select",
      .checkable = true,
      .number = 32786},
     ModeCommand::Select},
    {{.id = "smartSelect",
      .text = "Smart Select/Move",
      .key = "Shift+S",
      .shortText = "Smart Select/Move",
      .icon = "smartselect",
      .checkable = true,
      .number = 32939},
     ModeCommand::SmartSelect},
    {{.id = "zoomArea",
      .text = "Zoom Area",
      .key = "Z",
      .shortText = "Zoom Area",
      .icon = "zoomarea",
      .checkable = true,
      .number = 32777},
     ModeCommand::ZoomArea},
    {{.id = "house",
      .text = "House",
      .key = "H",
      .shortText = "House",
      .icon = "house",
      .checkable = true,
      .number = 32778},
     ModeCommand::House},
    {{.id = "houseLine",
      .text = "House Line",
      .key = "Shift+H",
      .shortText = "House Line",
      .icon = "houseline",
      .checkable = true,
      .number = 32845},
     ModeCommand::HouseLine},
    {{.id = "rowHouse",
      .text = "Row house",
      .key = "R",
      .shortText = "Row house",
      .icon = "rowhouse",
      .checkable = true,
      .number = 32779},
     ModeCommand::RowHouse},
    {{.id = "rowHouseLine",
      .text = "Row House Line",
      .key = "Shift+R",
      .shortText = "Row House Line",
      .icon = "rowhouseline",
      .checkable = true,
      .number = 32846},
     ModeCommand::RowHouseLine},
    {{.id = "simpleVegArea",
      .text = "Simple Veg Area",
      .key = "V",
      .shortText = "Simple Veg Area",
      .icon = "simplevegarea",
      .checkable = true,
      .number = 32780},
     ModeCommand::SimpleVegArea},
    {{.id = "polygonTreeArea",
      .text = "Polygon Tree Area",
      .key = "Y",
      .shortText = "Polygon Tree Area",
      .icon = "polygontree",
      .checkable = true,
      .number = 32843},
     ModeCommand::PolygonTreeArea},
    {{.id = "libObject",
      .text = "Library Object",
      .key = "L",
      .shortText = "Library Object",
      .icon = "libobject",
      .checkable = true,
      .number = 32818},
     ModeCommand::LibObject},
    {{.id = "libObjectLine",
      .text = "Library Object Line",
      .key = "Shift+L",
      .shortText = "Library Object Line",
      .icon = "libobjectline",
      .checkable = true,
      .number = 32847},
     ModeCommand::LibObjectLine},
    {{.id = "singleTree",
      .text = "Single Tree",
      .key = "T",
      .shortText = "Single Tree",
      .icon = "vegetation",
      .checkable = true,
      .number = 32841},
     ModeCommand::SingleTree},
    {{.id = "xmlObject",
      .text = "XML Object",
      .key = "X",
      .shortText = "XML Object",
      .icon = "xmlobject",
      .checkable = true,
      .number = 32899},
     ModeCommand::XmlObject},
    {{.id = "xmlObjectLine",
      .text = "XML Object Line",
      .key = "Shift+X",
      .shortText = "XML Object Line",
      .icon = "xmlobjectline",
      .checkable = true,
      .number = 32905},
     ModeCommand::XmlObjectLine},
    {{.id = "pan",
      .text = "Pan",
      .key = "N",
      .shortText = "Pan",
      .icon = "pan",
      .checkable = true,
      .number = 32844},
     ModeCommand::Pan},
};

// A mode's row without the check mark: an edit runs once and is not a state the view stays in. The
// value below goes to EditCommands both to run the edit and to ask whether it is enabled.
struct EditBinding {
    CommandSpec spec;
    EditCommand edit;
};

// Selecting and deselecting rows share their texts, such as "&All" for both selectAll and
// deselectAll, so the id, the number and the short text tell them apart. Keys follow a pattern
// across the tables: H draws a house, Shift+H a house line, and Alt+H selects the houses. Single
// keys occur here too, such as F, the comma and the full stop, so a new key must be compared with
// every table. Designated initialisers have to stand in the order CommandSpec declares its
// members, or the row does not compile.
constexpr EditBinding editBindings[] = {
    {{.id = "selectAll", .text = "&All", .key = "Alt+A", .shortText = "Select all", .number = 57642},
     EditCommand::SelectAll},
    {{.id = "selectHouses", .text = "&Houses", .key = "Alt+H", .shortText = "Select houses", .number = 32798},
     EditCommand::SelectHouses},
    {{.id = "selectRowHouses",
      .text = "&Row houses",
      .key = "Alt+R",
      .shortText = "Select row houses",
      .number = 32799},
     EditCommand::SelectRowHouses},
    {{.id = "selectLibObjects",
      .text = "&Lib Objects",
      .key = "Alt+L",
      .shortText = "Select library objects",
      .number = 32909},
     EditCommand::SelectLibObjects},
    {{.id = "selectXmlObjects", .text = "&XML Objects", .shortText = "Select XML objects", .number = 32910},
     EditCommand::SelectXmlObjects},
    {{.id = "selectVegetation",
      .text = "&Vegetation",
      .key = "Alt+V",
      .shortText = "Select vegetation",
      .number = 32800},
     EditCommand::SelectVegetation},
    {{.id = "deselectAll", .text = "&All", .shortText = "Deselect all", .number = 32801},
     EditCommand::DeselectAll},
    {{.id = "deselectHouses", .text = "&Houses", .shortText = "Deselect houses", .number = 32802},
     EditCommand::DeselectHouses},
    {{.id = "deselectRowHouses", .text = "&Row houses", .shortText = "Deselect row houses", .number = 32803},
     EditCommand::DeselectRowHouses},
    {{.id = "deselectLibObjects",
      .text = "&Lib Objects",
      .shortText = "Deselect library objects",
      .number = 32911},
     EditCommand::DeselectLibObjects},
    {{.id = "deselectXmlObjects",
      .text = "&XML Objects",
      .shortText = "Deselect XML objects",
      .number = 32912},
     EditCommand::DeselectXmlObjects},
    {{.id = "deselectVegetation", .text = "&Vegetation", .shortText = "Deselect vegetation", .number = 32804},
     EditCommand::DeselectVegetation},
    {{.id = "delete", .text = "&Delete", .key = "Delete", .shortText = "Delete", .number = 32816},
     EditCommand::Delete},
    {{.id = "copy",
      .text = "&Copy",
      .key = "Ctrl+C",
      .alternateKey = "Ctrl+Insert",
      .shortText = "Copy",
      .icon = "copy",
      .number = 57634},
     EditCommand::Copy},
    {{.id = "cut",
      .text = "Cu&t",
      .key = "Ctrl+X",
      .alternateKey = "Shift+Delete",
      .shortText = "Cut",
      .icon = "cut",
      .number = 57635},
     EditCommand::Cut},
    {{.id = "paste",
      .text = "&Paste",
      .key = "Ctrl+V",
      .alternateKey = "Shift+Insert",
      .shortText = "Paste",
      .icon = "paste",
      .number = 57637},
     EditCommand::Paste},
    {{.id = "undo",
      .text = "&Undo",
      .key = "Ctrl+Z",
      .alternateKey = "Alt+Backspace",
      .shortText = "Undo",
      .icon = "undo",
      .number = 57643},
     EditCommand::Undo},
    {{.id = "redo", .text = "&Redo", .key = "Ctrl+Y", .shortText = "Redo", .icon = "redo", .number = 57644},
     EditCommand::Redo},
    {{.id = "rotateLeft",
      .text = "Rotate Left",
      .key = ",",
      .shortText = "Rotate Left",
      .icon = "rotateleft",
      .number = 32825},
     EditCommand::RotateLeft},
    {{.id = "rotateRight",
      .text = "Rotate Right",
      .key = ".",
      .shortText = "Rotate Right",
      .icon = "rotateright",
      .number = 32824},
     EditCommand::RotateRight},
    {{.id = "zoomFit",
      .text = "Zoom Fit",
      .key = "F",
      .shortText = "Zoom Fit",
      .icon = "zoomfit",
      .number = 32822},
     EditCommand::ZoomFit},
    {{.id = "optimiseVegetation",
      .text = "Optimise Vegetation",
      .shortText = "Optimise Vegetation",
      .icon = "optimise",
      .number = 32814},
     EditCommand::OptimiseVegetation},
    {{.id = "detectForests",
      .text = "Detect Forests",
      .shortText = "Detect Forests",
      .icon = "detectforests",
      .number = 32815},
     EditCommand::DetectForests},
};

// The action is a member function without arguments. The row says what to call but not on which
// machine, which is known only when bindViewCommands runs, so the table itself can stay constant.
struct MouseBinding {
    CommandSpec spec;
    void (DrawModeMachine::*run)();
};

// Press and release have rows beside the full click so that a drag can be done from the keyboard:
// Alt+Shift+D, then the mouse moved, then Alt+Shift+U. These rows are bound without an enabling
// test.
constexpr MouseBinding mouseBindings[] = {
    {{.id = "centerHere", .text = "C&enter here", .shortText = "Center here", .number = 32820},
     &DrawModeMachine::centerHere},
    {{.id = "clickAtMouse",
      .text = "&Click at the mouse",
      .key = "Alt+Shift+C",
      .shortText = "Left click at the mouse pointer",
      .number = 32940},
     &DrawModeMachine::clickAtLastMouse},
    {{.id = "pressAtMouse",
      .text = "&Press at the mouse",
      .key = "Alt+Shift+D",
      .shortText = "Left button down at the mouse pointer",
      .number = 32943},
     &DrawModeMachine::pressAtLastMouse},
    {{.id = "releaseAtMouse",
      .text = "&Release at the mouse",
      .key = "Alt+Shift+U",
      .shortText = "Left button up at the mouse pointer",
      .number = 32944},
     &DrawModeMachine::releaseAtLastMouse},
};

// Has the same shape as MouseBinding but is kept apart because its rows are bound with the
// movesSelection test. A command belongs here only if it needs both a tile name and something the
// machine can move or copy.
struct HereBinding {
    CommandSpec spec;
    void (DrawModeMachine::*run)();
};

// The single key C is not the edit command's Ctrl+C: it runs copyHere on the machine, while Ctrl+C
// goes to EditCommands as Copy.
constexpr HereBinding hereBindings[] = {
    {{.id = "moveHere", .text = "&Move here", .shortText = "Move here", .number = 32819},
     &DrawModeMachine::moveHere},
    {{.id = "copyHere", .text = "&Copy here", .key = "C", .shortText = "Copy here", .number = 32821},
     &DrawModeMachine::copyHere},
};

} // namespace

// Needs neither the machine nor the edit commands, so it can run before they exist. The mode table
// comes first and lists "move" ahead of "moveSelected", whose keyOf refers to it, so the row
// referred to is added first.
void registerViewCommands(CommandRegistry& registry) {
    for (const ModeBinding& b : modeBindings)
        registry.add(b.spec);
    for (const EditBinding& b : editBindings)
        registry.add(b.spec);
    for (const HereBinding& b : hereBindings)
        registry.add(b.spec);
    for (const MouseBinding& b : mouseBindings)
        registry.add(b.spec);
}

// The machine and the edit commands are captured by reference and must live as long as the router
// may call these bindings. tileNameSet is copied into the callbacks and has to hold a function,
// since calling an empty std::function throws. It is asked again on each call, so a tile opened
// later enables its commands without a new binding.
void bindViewCommands(CommandRouter& router, DrawModeMachine& machine, EditCommands& edits,
                      std::function<bool()> tileNameSet) {
    for (const ModeBinding& b : modeBindings) {
        // The three callbacks run the command, tell whether it is enabled and tell whether it is
        // checked. Capturing b by value copies the whole row, although the loop variable is a
        // reference, so the callbacks do not depend on the loop.
        router.bind(b.spec.id,
                    {[&machine, b] { machine.command(b.mode); },
                     [&machine, b, tileNameSet] { return machine.isEnabled(b.mode, tileNameSet()); },
                     [&machine, b] { return machine.isChecked(b.mode); }});
    }
    for (const EditBinding& b : editBindings) {
        // Running an edit passes the tile state along too, taken at that moment and not when the
        // command was last enabled. The last slot stays empty because edits have no checked state.
        router.bind(b.spec.id, {[&edits, b, tileNameSet] { edits.run(b.edit, tileNameSet()); },
                                [&edits, b, tileNameSet] { return edits.isEnabled(b.edit, tileNameSet()); },
                                {}});
    }
    // One test serves both commands of the table and is copied into each binding. The tile name is
    // asked first: without one the answer is false and the machine is not consulted.
    const auto movesSelection = [&machine, tileNameSet] {
        return tileNameSet() && machine.canMoveOrCopyHere();
    };
    // The parentheses around the member access are required, because a call binds tighter than the
    // .* operator.
    for (const HereBinding& b : hereBindings)
        router.bind(b.spec.id, {[&machine, b] { (machine.*b.run)(); }, movesSelection, {}});
    // Both the enabling and the checked slot stay empty, so neither the tile name nor the
    // selection is consulted here before the machine's function runs.
    for (const MouseBinding& b : mouseBindings)
        router.bind(b.spec.id, {[&machine, b] { (machine.*b.run)(); }, {}, {}});
}

} // namespace sylva
