// The main window and the commands it routes to the view.
#include "gui/app/mainwindow.h"

#include "core/app/windowplacement.h"
#include "core/document/tiledocument.h"
#include "core/library/xmlobjectsfile.h"
#include "core/platform/abbreviatedpath.h"
#include "core/platform/defaultextension.h"
#include "core/preferences/librarypage.h"
#include "core/vector/vectormessages.h"
#include "core/vector/vectormodule.h"
#include "core/view/modehint.h"
#include "core/view/viewcommands.h"
#include "gui/app/actionregistry.h"
#include "gui/app/colourstatusbar.h"
#include "gui/app/dialogbar.h"
#include "gui/app/helpcommands.h"
#include "gui/app/librarynotice.h"
#include "gui/app/maintoolbar.h"
#include "gui/app/navigatordialog.h"
#include "gui/app/toolbarcustomisedialog.h"
#include "gui/library/xmlobjectdialog.h"
#include "gui/netsync/netsyncdialog.h"
#include "gui/settings/addplacemarkdialog.h"
#include "gui/settings/editorsheets.h"
#include "gui/settings/editplacemarksdialog.h"
#include "gui/tiles/openbycoordinatescommand.h"
#include "gui/tiles/previewfiledialog.h"
#include "gui/vector/vectorimportdialog.h"
#include "gui/view/tileview.h"

#include "core/netsync/httpretriever.h"
#include "core/platform/fileignoringcase.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

namespace sylva {

namespace {

// The commands the window carries out itself; the view registers its own.
constexpr CommandSpec windowCommands[] = {
    {.id = "open", .text = "&Open...", .key = "Ctrl+O", .shortText = "Open", .icon = "open", .number = 57601},
    {.id = "save", .text = "&Save", .key = "Ctrl+S", .shortText = "Save", .icon = "save", .number = 57603},
    {.id = "saveAs", .text = "Save &As...", .key = "Ctrl+Shift+S", .shortText = "Save As", .number = 57604},
    {.id = "mergeAgn", .text = "Merge AGN...", .shortText = "Merge AGN", .number = 32789},
    {.id = "importVectorData",
     .text = "Import &Vector Data...",
     .shortText = "Import Vector Data",
     .number = 32951},
    {.id = "exportGeoJson", .text = "Export &GeoJSON...", .shortText = "Export GeoJSON", .number = 32952},
    {.id = "compileXmlObjects",
     .text = "Compile XML Objects",
     .key = "Alt+K",
     .shortText = "Compile XML Objects",
     .number = 32900},
    {.id = "exit", .text = "E&xit", .key = "Ctrl+Q", .shortText = "Exit", .number = 57665},
    {.id = "zoomMenu",
     .text = "Zoom",
     .shortText = "Zoom",
     .icon = "zoom",
     .opensMenuOnly = true,
     .number = 32782},
    {.id = "zoomIn",
     .text = "Zoom in",
     .key = "+",
     .shortText = "Zoom in",
     .icon = "zoomin",
     .number = 32771},
    {.id = "zoomOut",
     .text = "Zoom out",
     .key = "-",
     .shortText = "Zoom out",
     .icon = "zoomout",
     .number = 32772},
    {.id = "resetZoom",
     .text = "Reset zoom",
     .shortText = "Reset zoom",
     .icon = "resetzoom",
     .number = 32794},
    {.id = "shadeObjects",
     .text = "Shade objects",
     .shortText = "Shade objects",
     .icon = "shade",
     .checkable = true,
     .number = 32793},
    {.id = "idTags",
     .text = "ID Tags",
     .shortText = "ID Tags",
     .icon = "idtags",
     .checkable = true,
     .number = 32848},
    {.id = "houseMenu",
     .text = "House",
     .shortText = "House",
     .icon = "house",
     .opensMenuOnly = true,
     .number = 341},
    {.id = "rowHouseMenu",
     .text = "Row house",
     .shortText = "Row house",
     .icon = "rowhouse",
     .opensMenuOnly = true,
     .number = 342},
    {.id = "libObjectMenu",
     .text = "Library Object",
     .shortText = "Library Object",
     .icon = "libobject",
     .opensMenuOnly = true,
     .number = 343},
    {.id = "xmlObjectMenu",
     .text = "XML Object",
     .shortText = "XML Object",
     .icon = "xmlobject",
     .opensMenuOnly = true,
     .number = 344},
    {.id = "vegetation",
     .text = "Vegetation",
     .shortText = "Vegetation",
     .icon = "vegetation",
     .opensMenuOnly = true,
     .number = 32781},
    {.id = "preferences", .text = "Preferences...", .key = "P", .shortText = "Preferences", .number = 32808},
    {.id = "rotateTool", .text = "Rotate...", .shortText = "Rotate", .number = 32904},
    {.id = "randomise", .text = "Randomise", .shortText = "Randomise", .number = 32827},
    {.id = "keyboardShortcuts", .text = "&Keyboard Shortcuts", .shortText = "Keyboard Shortcuts"},
    {.id = "manual", .text = "Sylva &Manual", .key = "F1", .shortText = "Sylva Manual"},
    {.id = "about", .text = "&About Sylva...", .shortText = "About", .icon = "sylva", .number = 57664},
    {.id = "largeIcons",
     .text = "Large icons",
     .shortText = "Large icons",
     .checkable = true,
     .number = 32809},
    {.id = "smallIcons",
     .text = "Small icons",
     .shortText = "Small icons",
     .checkable = true,
     .number = 32810},
    {.id = "noText", .text = "No text", .shortText = "No text", .checkable = true, .number = 32811},
    {.id = "selectedText",
     .text = "Selected text",
     .shortText = "Selected text",
     .checkable = true,
     .number = 32812},
    {.id = "textLabels",
     .text = "Text labels",
     .shortText = "Text labels",
     .checkable = true,
     .number = 32813},
    {.id = "customiseToolbar", .text = "Customise...", .shortText = "Customise toolbar", .number = 32950},
    {.id = "navigator", .text = "Navigator...", .key = "Ctrl+N", .shortText = "Navigator", .number = 32838},
    {.id = "goNorth", .text = "Go North", .key = "8", .shortText = "Go North", .number = 32830},
    {.id = "goSouth", .text = "Go South", .key = "2", .shortText = "Go South", .number = 32831},
    {.id = "goWest", .text = "Go West", .key = "4", .shortText = "Go West", .number = 32832},
    {.id = "goEast", .text = "Go East", .key = "6", .shortText = "Go East", .number = 32833},
    {.id = "goNorthWest", .text = "Go North West", .key = "7", .shortText = "Go North West", .number = 32834},
    {.id = "goNorthEast", .text = "Go North East", .key = "9", .shortText = "Go North East", .number = 32835},
    {.id = "goSouthEast", .text = "Go South East", .key = "3", .shortText = "Go South East", .number = 32836},
    {.id = "goSouthWest", .text = "Go South West", .key = "1", .shortText = "Go South West", .number = 32837},
    {.id = "openByCoordinates",
     .text = "O&pen by Coordinates...",
     .key = "Ctrl+P",
     .shortText = "Open by Coordinates",
     .number = 32829},
    {.id = "addPlacemark", .text = "Add Placemark", .shortText = "Add Placemark", .number = 32915},
    {.id = "editPlacemarks", .text = "Edit Placemarks", .shortText = "Edit Placemarks", .number = 32916},
    {.id = "morePlacemarks", .text = "More...", .shortText = "More placemarks", .number = 32937},
    {.id = "selectXmlObject",
     .text = "Select XML Object",
     .key = "Alt+S",
     .alternateKey = "Alt+X",
     .shortText = "Select XML Object",
     .number = 32913},
    {.id = "netsync", .text = "Netsync...", .shortText = "Netsync", .number = 32938},
    {.id = "transparent",
     .text = "Transparent",
     .shortText = "Transparent",
     .checkable = true,
     .number = 307},
};

// restoreLayout and saveLayout share these keys. A renamed key finds nothing stored, and that part
// of the window then starts with its defaults.
const QString toolbarStateKey = QStringLiteral("ToolbarState3");
const QString rebarStateKey = QStringLiteral("RebarState3");
const QString windowGeometryKey = QStringLiteral("WindowGeometry");
// The first window's size, where the screen has room for it: wide enough that the status bar's
// counters leave the mode hint room for the start-up mode's and the placing modes' whole text.
constexpr int preferredWidth = 1400;
constexpr int preferredHeight = 900;

// A pair of commands for one kind of object, placed in the same row of the Select and Deselect
// submenus.
struct KindMenuEntry {
    std::string_view select;
    std::string_view deselect;
};

constexpr KindMenuEntry kindCommands[] = {
    {"selectHouses", "deselectHouses"},         {"selectRowHouses", "deselectRowHouses"},
    {"selectLibObjects", "deselectLibObjects"}, {"selectXmlObjects", "deselectXmlObjects"},
    {"selectVegetation", "deselectVegetation"},
};

// Shared by the View menu and the toolbar's zoom drop-down, so both list the same commands in the
// same order.
constexpr std::string_view zoomCommands[] = {"zoomIn", "zoomOut", "resetZoom", "zoomArea", "zoomFit"};

// A command with the step it makes from the open tile, counted in tiles to the east and to the
// north; negative steps go west and south.
struct GoCommand {
    std::string_view command;
    int east;
    int north;
};

// Used twice: for the order of the Go menu and for binding each command. goNorthWest, for example,
// ends in goNeighbour(-1, 1).
constexpr GoCommand goCommands[] = {
    {"goNorth", 0, 1},      {"goSouth", 0, -1},    {"goWest", -1, 0},      {"goEast", 1, 0},
    {"goNorthWest", -1, 1}, {"goNorthEast", 1, 1}, {"goSouthEast", 1, -1}, {"goSouthWest", -1, -1},
};

} // namespace

// Each part is built on another: the document on the session, the view on the document, the sheets
// on the view. In the body the order matters too. Commands are registered and bound before the
// action registry is made from them, the bars need the actions, the menus need the bars, and the
// connections need them all. The bound functions look up toolBar_ and dialogBar_ when they run, so
// they can be bound before the bars exist.
MainWindow::MainWindow(Messages& messages, const SettingsEnvironment* environment, QWidget* parent)
    : QMainWindow(parent), messages_(messages), session_(std::make_unique<Session>(messages, environment)),
      document_(std::make_unique<TileDocument>(*session_)), view_(new TileView(*document_, this)),
      sheets_(new EditorSheets(*view_, messages, this)), recent_(document_->session().settings.recentFiles) {
    // Without its library (a first run without the simulator) the editor starts all the same; the
    // bars say so and offer to set it.
    if (environment != nullptr) {
        static_cast<void>(session_->loadLibraries());
        // Without an environment this is not set here, and showLibraryState then shows no notice,
        // since a library that was not looked for is not reported as missing.
        librariesLookedFor_ = true;
    }
    setObjectName(QStringLiteral("mainWindow"));
    // Dialogs and message boxes of the editor take their icon from here.
    setWindowIcon(ActionRegistry::commandIcon("sylva"));
    setCentralWidget(view_);
    // The handlers ask for files through this function object and not through defaultChooseFile,
    // so assigning another function changes where their answers come from.
    chooseFile = [this](FileChoice choice, const QString& start) { return defaultChooseFile(choice, start); };
    registerViewCommands(commands_);
    commands_.add(windowCommands);
    bindCommands();
    bindToolbarCommands();
    bindDialogCommands();
    actions_ = new ActionRegistry(commands_, router_, this);
    buildBars();
    buildMenus();
    connectDialogBar();
    connectView();
    dialogBar_->refillClasses();
    QSettings settings;
    recent_.read(settings);
    setDocumentTitle(QString());
    // The stored layout is applied first; its result tells placeOnScreen whether there is a stored
    // geometry to keep or a first position to work out.
    placeOnScreen(restoreLayout());
    showLibraryState();
    // Comes after connectView, because the title's star and the mode hint are set only through the
    // registry's statesUpdated signal.
    updateCommandStates();
}

// The view listens to the document, so it goes before the document does, not with the other
// child widgets after it.
MainWindow::~MainWindow() {
    delete view_;
}

QAction* MainWindow::action(std::string_view id) const {
    return actions_->action(id);
}

// Makes both toolbars and the status bar. It has to run before buildMenus, which lists the
// toolbars in the View menu, connects to the status bar and hangs menus on the toolbar's buttons.
void MainWindow::buildBars() {
    toolBar_ = new MainToolBar(*actions_, this);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Puts the dialog bar in a row of its own below the buttons; a stored state applied later may
    // move it.
    addToolBarBreak(Qt::TopToolBarArea);
    auto* dialogBarHost = new QToolBar(tr("Dialog Bar"), this);
    // saveState and restoreState recognise a toolbar by its object name, so changing this name
    // loses the bar's stored position.
    dialogBarHost->setObjectName(QStringLiteral("dialogBarToolBar"));
    dialogBar_ = new DialogBar(dialogBarHost);
    dialogBar_->setLibrary(&document_->editableSession().libraries);
    dialogBarHost->addWidget(dialogBar_);
    addToolBar(Qt::TopToolBarArea, dialogBarHost);
    statusBar_ = new ColourStatusBar(this);
    setStatusBar(statusBar_);
}

// The calls are made in the order the menus stand in the menu bar. The drop-downs and the view's
// edit menu reuse the actions of the menu bar's registry, so a command is enabled or checked alike
// wherever it is shown.
void MainWindow::buildMenus() {
    buildFileMenu();
    buildEditMenu();
    buildModeMenu();
    buildViewMenu();
    placemarksMenu_ = menuBar()->addMenu(tr("Pla&cemarks"));
    connect(placemarksMenu_, &QMenu::aboutToShow, this, &MainWindow::fillPlacemarksMenu);
    // Filled once now as well, so the menu has its entries before its first opening.
    fillPlacemarksMenu();
    QMenu* help = menuBar()->addMenu(tr("Hel&p"));
    for (std::string_view c : {"keyboardShortcuts", "manual", "about"}) {
        help->addAction(action(c));
    }
    buildDropDowns();
    editMenu_ = new QMenu(QStringLiteral("Edit"), this);
    for (std::string_view c : {"copyHere", "moveHere", "centerHere"}) {
        editMenu_->addAction(action(c));
    }
    view_->setEditMenu(editMenu_);
    // Every command's keys work wherever the focus is in the window.
    for (const CommandSpec& spec : commands_.all()) {
        addAction(action(spec.id));
    }
}

// Every entry but the recent files comes from the registry; the recent files submenu is left empty
// here and filled when it is about to show.
void MainWindow::buildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(action("open"));
    file->addAction(action("openByCoordinates"));
    file->addAction(action("save"));
    file->addAction(action("saveAs"));
    file->addSeparator();
    file->addAction(action("mergeAgn"));
    file->addAction(action("importVectorData"));
    file->addAction(action("exportGeoJson"));
    file->addAction(action("compileXmlObjects"));
    file->addAction(action("netsync"));
    file->addSeparator();
    recentMenu_ = file->addMenu(tr("Recent files"));
    // Built afresh at every opening, so each entry's text is the tile it opens.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(recentMenu_); });
    file->addSeparator();
    file->addAction(action("exit"));
}

void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    for (std::string_view c : {"undo", "redo"}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    for (std::string_view c : {"cut", "copy", "paste", "delete"}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    for (std::string_view c : {"rotateLeft", "rotateRight", "rotateTool", "randomise"}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    edit->addAction(action("preferences"));
    edit->addSeparator();
    QMenu* select = edit->addMenu(tr("&Select"));
    select->addAction(action("selectAll"));
    QMenu* deselect = edit->addMenu(tr("D&eselect"));
    deselect->addAction(action("deselectAll"));
    // One pass fills both submenus, so a kind added to kindCommands appears in each at the same
    // place.
    for (const KindMenuEntry& k : kindCommands) {
        select->addAction(action(k.select));
        deselect->addAction(action(k.deselect));
    }
}

// No exclusive group: the checks come from the draw-mode machine, which checks Pan together
// with the mode it pans in. Move selected is the toolbar's Move; Zoom Area is in the View menu.
void MainWindow::buildModeMenu() {
    QMenu* modes = menuBar()->addMenu(tr("&Mode"));
    const std::initializer_list<std::string_view> modeGroups[] = {
        {"smartSelect", "select", "move", "pan"},
        {"house", "houseLine", "rowHouse", "rowHouseLine", "libObject", "libObjectLine", "xmlObject",
         "xmlObjectLine"},
        {"simpleVegArea", "polygonTreeArea", "singleTree"},
        {"optimiseVegetation", "detectForests"},
    };
    for (const auto& group : modeGroups) {
        // Puts separators between the groups only: the menu is still empty at the first group, so
        // none stands at the top.
        if (!modes->isEmpty()) {
            modes->addSeparator();
        }
        for (std::string_view c : group) {
            modes->addAction(action(c));
        }
    }
    modes->addAction(action("selectXmlObject"));
    modes->addSeparator();
    QMenu* mouseButton = modes->addMenu(tr("Mouse &Button"));
    for (std::string_view c : {"clickAtMouse", "pressAtMouse", "releaseAtMouse"}) {
        mouseButton->addAction(action(c));
    }
}

// Alt+V and Alt+H select vegetation and houses, so the View menu takes another mnemonic (and Help
// too): Qt would find the keys ambiguous and run neither.
void MainWindow::buildViewMenu() {
    QMenu* viewMenu = menuBar()->addMenu(tr("V&iew"));
    for (std::string_view c : zoomCommands) {
        viewMenu->addAction(action(c));
    }
    viewMenu->addSeparator();
    viewMenu->addAction(action("shadeObjects"));
    viewMenu->addAction(action("idTags"));
    viewMenu->addSeparator();
    QMenu* toolbarMenu = viewMenu->addMenu(tr("&Toolbar"));
    // An action group is exclusive by default, so checking one size unchecks the other, and a
    // click on the checked entry leaves it checked. Without the group Qt would toggle that entry
    // off. The text group works the same way.
    auto* iconGroup = new QActionGroup(this);
    auto* textGroup = new QActionGroup(this);
    for (std::string_view c : {"largeIcons", "smallIcons"}) {
        iconGroup->addAction(action(c));
        toolbarMenu->addAction(action(c));
    }
    toolbarMenu->addSeparator();
    for (std::string_view c : {"textLabels", "selectedText", "noText"}) {
        textGroup->addAction(action(c));
        toolbarMenu->addAction(action(c));
    }
    toolbarMenu->addSeparator();
    toolbarMenu->addAction(action("customiseToolbar"));
    QMenu* bars = viewMenu->addMenu(tr("&Bars"));
    // Finds the toolbars that are already children of the window, so it depends on buildBars
    // having run. A toolbar made there later gets its entry here without more code.
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        bars->addAction(bar->toggleViewAction());
    }
    // QStatusBar has no toggle action of its own as QToolBar has, so one is made here. It is
    // checked before it is connected, so setting it up does not reach the status bar.
    QAction* statusToggle = bars->addAction(tr("&Status Bar"));
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    connect(statusToggle, &QAction::toggled, statusBar_, &QWidget::setVisible);
    viewMenu->addSeparator();
    viewMenu->addAction(action("navigator"));
    QMenu* go = viewMenu->addMenu(tr("&Go"));
    for (const GoCommand& g : goCommands) {
        go->addAction(action(g.command));
    }
}

// The toolbar buttons' menus.
void MainWindow::buildDropDowns() {
    openDropDown_ = new QMenu(this);
    connect(openDropDown_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(openDropDown_); });
    toolBar_->setButtonMenu("open", openDropDown_);
    // Each row names a button's command and the items of its menu. A name that is not in the
    // toolbar's table would leave the menu attached to no button.
    const struct {
        std::string_view button;
        std::vector<std::string_view> items;
    } dropDowns[] = {
        {"zoomMenu", {std::begin(zoomCommands), std::end(zoomCommands)}},
        {"houseMenu", {"house", "houseLine"}},
        {"rowHouseMenu", {"rowHouse", "rowHouseLine"}},
        {"libObjectMenu", {"libObject", "libObjectLine"}},
        {"xmlObjectMenu", {"xmlObject", "xmlObjectLine"}},
        {"vegetation",
         {"simpleVegArea", "polygonTreeArea", "singleTree", "optimiseVegetation", "detectForests"}},
        // Held down, the rotate buttons offer the two bulk tools.
        {"rotateLeft", {"rotateTool", "randomise"}},
        {"rotateRight", {"rotateTool", "randomise"}},
    };
    // Every row gets its own menu, so the two rotate buttons have separate menus that hold the
    // same two actions.
    for (const auto& dropDown : dropDowns) {
        auto* menu = new QMenu(this);
        for (std::string_view item : dropDown.items) {
            menu->addAction(action(item));
        }
        toolBar_->setButtonMenu(dropDown.button, menu);
    }
}

// Fills either of the two recent files menus, the one in the File menu or the one on the Open
// button. Clearing deletes the entries the menu made before, and their connections go with them,
// so an old position cannot be triggered later.
void MainWindow::fillRecentMenu(QMenu* menu) {
    menu->clear();
    menu->setToolTipsVisible(true);
    const QStringList& entries = recent_.entries();
    for (int i = 0; i < entries.size(); ++i) {
        // The short form of the path, as much as fits 30 characters; the whole path is its tooltip.
        const QString shown = QString::fromStdString(abbreviatedPath(entries.at(i).toStdString(), 30));
        // The digit after the ampersand is the entry's mnemonic, and an ampersand in the path is
        // doubled to show as itself: the first entry with the path a&b becomes "&1 a&&b". The
        // number is put in before the path, so a percent sign in the path is not taken for a place
        // marker.
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setToolTip(entries.at(i));
        entry->setData(firstRecentTileCommand + i);
        // A tile that is gone is shown greyed out rather than dropped: its drive may come back.
        entry->setEnabled(QFileInfo::exists(entries.at(i)));
        // Keeps the position and not the path. It matches the list because the menu is filled from
        // that list each time it is about to show.
        connect(entry, &QAction::triggered, this, [this, i] { openRecentTile(i); });
    }
    if (entries.isEmpty()) {
        // A disabled line stands in for the entries, so the menu does not open empty.
        QAction* none = menu->addAction(QStringLiteral("(No files)"));
        none->setData(noRecentFilesCommand);
        none->setEnabled(false);
    }
}

// Opens the tile at a position of the recent list. The unsaved changes are dealt with first, and a
// false answer from askSave leaves the open tile in place.
void MainWindow::openRecentTile(int index) {
    // A copy, because loading the tile adds to recent_ through onTileLoaded while the path is
    // still in use.
    const QString path = recent_.entry(index);
    if (path.isEmpty()) {
        return;
    }
    if (view_->document().askSave()) {
        view_->openTile(path);
    }
}

// Rebuilds the menu from the session's current placemarks, so additions and edits show at the next
// opening without any signal. The three fixed lines come first, then the placemarks chosen by
// placemarkMenu.
void MainWindow::fillPlacemarksMenu() {
    placemarksMenu_->clear();
    placemarksMenu_->addAction(action("addPlacemark"));
    placemarksMenu_->addAction(action("editPlacemarks"));
    placemarksMenu_->addSeparator();
    const PlacemarkList& placemarks = document_->session().placemarks;
    const PlacemarkMenu menu = placemarkMenu(placemarks);
    for (std::size_t i = 0; i < menu.entries.size(); ++i) {
        // The menu's entries are positions in the whole placemark list, not placemarks, so they
        // are valid only for the list they were worked out from.
        const Placemark& placemark = placemarks.items()[menu.entries[i]];
        QAction* entry = placemarksMenu_->addAction(QString::fromStdString(placemark.name));
        entry->setData(firstPlacemarkCommand + static_cast<int>(i));
        // Copied for the connection to capture, as the entry outlives this loop and the placemark
        // list may change before it is triggered.
        const std::string tile = placemark.tile;
        connect(entry, &QAction::triggered, this, [this, tile] { openPlacemark(tile); });
    }
    // Set by placemarkMenu; the extra entry opens the same dialog as Edit Placemarks, where the
    // whole list can be reached.
    if (menu.more) {
        placemarksMenu_->addAction(action("morePlacemarks"));
    }
}

// Used by the menu's entries and by the edit dialog's "Go to". The tile stays open, unchanged,
// when askSave returns false.
void MainWindow::openPlacemark(const std::string& tile) {
    if (view_->document().askSave()) {
        // The stored name is lower-cased; the file beside it may be written otherwise.
        view_->openTile(QString::fromStdString(existingPathIgnoringCase(placemarkBitmap(tile)).string()));
    }
}

// Offers the open tile under a proposed name, so it needs a tile; bindDialogCommands enables the
// command only when there is a tile name. The list is part of what saveSettings is called for, so
// the new placemark is written at once and not at exit.
void MainWindow::onAddPlacemark() {
    const std::string path = view_->document().bitmapPath.string();
    AddPlacemarkDialog dialog(Placemark{proposedPlacemarkName(path), path}, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    document_->editableSession().placemarks.add(dialog.placemark());
    static_cast<void>(document_->saveSettings());
}

void MainWindow::onEditPlacemarks() {
    EditPlacemarksDialog dialog(document_->editableSession().placemarks, document_->bitmapPath.string(),
                                this);
    // The dialog closes with a result code of its own for "Go to", so leaving it in any other way
    // saves the list but opens no tile.
    const bool goTo = dialog.exec() == EditPlacemarksDialog::goToResult;
    // Edits made before "Go to" are kept too: nothing else would write them before the next start.
    static_cast<void>(document_->saveSettings());
    if (goTo) {
        // The chosen placemark is read from the dialog, which is still alive here as a local of
        // this function.
        openPlacemark(dialog.chosen().tile);
    }
}

// Starts the dialog from the last parameters, with class and object replaced by what the dialog
// bar shows. After acceptance the choice goes four ways: into the bar, into the session for the
// next object, onto the XML objects now selected, and into the mode that places XML objects.
// Cancelling returns before any of this.
void MainWindow::onSelectXmlObject() {
    TileDocument& document = view_->document();
    XmlObjectParams input = document.session().xmlParams;
    input.className = dialogBar_->selectedClass().toStdString();
    input.name = dialogBar_->selectedObject().toStdString();
    XmlObjectDialog dialog(input, document.session().libraries.classes, document.messages(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const XmlObjectParams chosen = dialog.result();
    // A library is taken up only when the dialog was accepted on the page for adding one; a path
    // left on that page while another page is in front is ignored.
    if (dialog.page() == XmlObjectPage::AddCustomLibrary && !dialog.libraryPath().isEmpty()) {
        const std::string library = dialog.libraryPath().toStdString();
        // A library that cannot be read is named, and not listed to be read again at every start.
        if (document.editableSession().libraries.addObjectLibrary(library, document.messages())) {
            dialogBar_->refillClasses();
            std::vector<std::string>& libraries = document.editableSession().settings.xmlLibraries;
            // Adding the same library again leaves one entry in the settings, so it is not listed
            // twice. The comparison is by exact text.
            if (std::find(libraries.begin(), libraries.end(), library) == libraries.end()) {
                libraries.push_back(library);
            }
            static_cast<void>(document.saveSettings());
        }
    }
    // Nothing chosen (an empty library, a nameless new object) adds no nameless class or object.
    if (!chosen.className.empty()) {
        // The class is selected before the object because selectOrAddObject is given no class and
        // works with the one the bar has selected.
        dialogBar_->selectOrAddClass(QString::fromStdString(chosen.className));
        if (!chosen.name.empty()) {
            dialogBar_->selectOrAddObject(QString::fromStdString(chosen.name),
                                          QString::fromStdString(chosen.guid), chosen.length, chosen.width,
                                          QString::fromStdString(chosen.mdlFile));
        }
    }
    // Kept even when no class or name was chosen, so the next opening of the dialog starts from
    // these parameters.
    document.editableSession().xmlParams = chosen;
    const ObjectList& xmlObjects = document.tile().xmlObjects;
    // Without this test, accepting the dialog with nothing selected would send the document
    // through an edit that changes no object.
    if (std::any_of(xmlObjects.begin(), xmlObjects.end(),
                    [](const AutogenObject& o) { return o.selected != 0; })) {
        document.edit(DocumentChange::Objects,
                      [&chosen](AutogenTile& tile) { applyToSelected(tile.xmlObjects, chosen); });
    }
    // Runs the command itself, the same one the Mode menu and the toolbar offer, so the draw mode
    // is entered in one way only.
    router_.run("xmlObject");
}

// Runs the download dialog on the live settings. The dialog is handed a function that opens the
// Netsync sheet, so it needs no knowledge of EditorSheets.
void MainWindow::onNetsync() {
    Settings& settings = document_->editableSession().settings;
    // Declared first, so it outlives the dialog's worker.
    HttpRetriever retriever;
    const NetsyncConfig config = netsyncConfigFrom(settings);
    // Done before the dialog exists, so the additional certificate file is in place for its first
    // request. An empty setting leaves the retriever as it was made.
    if (!config.extraCaFile.empty()) {
        retriever.trustCaFile(config.extraCaFile);
    }
    NetsyncDialog dialog(
        settings, [this] { return sheets_->openNetSync(); }, retriever, messages_, this);
    dialog.exec();
}

// Qt calls this for a right click on the bars and takes over the menu it returns. The base class
// gives null when it has nothing to list, and a new menu is made then so that Transparent can
// still be reached.
QMenu* MainWindow::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (menu == nullptr) {
        menu = new QMenu(this);
    }
    menu->addSeparator();
    menu->addAction(action("transparent"));
    return menu;
}

// Made at the first use and kept afterwards, so its signal is connected once. Code that must not
// create the dialog, such as closeEvent, tests navigator_ directly.
NavigatorDialog* MainWindow::navigator() {
    if (navigator_ == nullptr) {
        navigator_ = new NavigatorDialog(this);
        connect(navigator_, &NavigatorDialog::goNeighbour, view_, &TileView::goNeighbour);
    }
    return navigator_;
}

// Joins the three functions into one handler for the router: what the command does, when it is
// enabled and whether it is checked. Toggles pass an empty second function to give the third
// without a condition.
void MainWindow::bind(std::string_view command, std::function<void()> run, std::function<bool()> enabled,
                      std::function<bool()> checked) {
    router_.bind(command, {std::move(run), std::move(enabled), std::move(checked)});
}

// Connects the view's commands and the window's own to their handlers. Two conditions recur: named
// asks for a tile name and open asks whether the tile is open. They are evaluated at each call and
// not captured as values, so the commands follow the document as it changes.
void MainWindow::bindCommands() {
    const auto named = [this] { return view_->document().hasTileName(); };
    const auto open = [this] { return view_->document().isOpen(); };
    bindViewCommands(router_, view_->machine(), view_->editCommands(), named);
    bind("open", [this] { onOpen(); });
    // A failed save has been reported, and the title keeps its star for the changes not saved.
    bind(
        "save", [this] { static_cast<void>(view_->document().saveTile()); }, open);
    bind(
        "saveAs", [this] { onSaveAs(); }, named);
    bind(
        "mergeAgn", [this] { onMergeAgn(); }, named);
    bind(
        "importVectorData", [this] { onImportVectorData(); }, open);
    bind(
        "exportGeoJson", [this] { onExportGeoJson(); }, open);
    bind(
        "compileXmlObjects", [this] { view_->compileXmlObjects(); }, open);
    // Goes through close, and so through closeEvent, where unsaved changes are asked about and the
    // layout is stored.
    bind("exit", [this] { close(); });
    bind("preferences", [this] { sheets_->openPreferences(); });
    bind(
        "rotateTool", [this] { sheets_->openRotate(); }, named);
    bind(
        "randomise", [this] { sheets_->openRandomiser(); }, named);
    bind(
        "zoomIn", [this] { view_->zoomIn(); }, named);
    bind(
        "zoomOut", [this] { view_->zoomOut(); }, named);
    bind(
        "resetZoom", [this] { view_->resetZoom(); }, named);
    // The run function flips the view's setting and the check reads it back, so the view holds the
    // only copy and the menu and the toolbar button cannot disagree with it.
    bind(
        "shadeObjects", [this] { view_->setShadeObjects(!view_->shadeObjects()); }, {},
        [this] { return view_->shadeObjects(); });
    bind(
        "idTags", [this] { view_->setShowIdTags(!view_->showIdTags()); }, {},
        [this] { return view_->showIdTags(); });
    bind(
        "navigator",
        [this] {
            // showNormal also brings the dialog back when it is minimised, and raise puts it in
            // front when it was open behind another window.
            navigator()->showNormal();
            navigator()->raise();
        },
        open);
    for (const GoCommand& g : goCommands) {
        bind(
            g.command, [this, g] { view_->goNeighbour(g.east, g.north); }, open);
    }
    bind("keyboardShortcuts", [this] { showKeyboardShortcuts(commands_, this); });
    bind("manual", [this] { openManual(messages_); });
    bind("about", [this] { showAbout(this); });
}

// Binds the commands that act on the toolbar itself. The current icon and text options live in
// toolBar_, and the checks are read from it, so the menu is also right after restoreLayout has
// changed them.
void MainWindow::bindToolbarCommands() {
    // Buttons that only open their menu.
    for (const CommandSpec& spec : commands_.all()) {
        // These commands get an empty run function: the toolbar opens their menu by itself, and
        // there is nothing else to carry out.
        if (spec.opensMenuOnly) {
            bind(spec.id, {});
        }
    }
    const struct {
        std::string_view command;
        IconOption option;
    } iconOptions[] = {{"largeIcons", IconOption::Large}, {"smallIcons", IconOption::Small}};
    // Each row is captured by copy, since the table is a local that is gone by the time a command
    // runs. The same holds for the text options below.
    for (const auto& o : iconOptions) {
        bind(
            o.command, [this, o] { toolBar_->setIconOption(o.option); }, {},
            [this, o] { return toolBar_->iconOption() == o.option; });
    }
    const struct {
        std::string_view command;
        TextOption option;
    } textOptions[] = {{"textLabels", TextOption::TextLabels},
                       {"selectedText", TextOption::SelectedText},
                       {"noText", TextOption::NoText}};
    for (const auto& o : textOptions) {
        bind(
            o.command, [this, o] { toolBar_->setTextOption(o.option); }, {},
            [this, o] { return toolBar_->textOption() == o.option; });
    }
    bind("customiseToolbar", [this] {
        // The dialog is given the live toolbar and not a copy of its layout.
        ToolbarCustomiseDialog dialog(*toolBar_, this);
        dialog.exec();
    });
}

// Binds the commands that open a dialog, and the dialog bar's Transparent toggle. Only
// addPlacemark asks for a tile name here; the others can be used with no tile open.
void MainWindow::bindDialogCommands() {
    const auto named = [this] { return view_->document().hasTileName(); };
    bind("openByCoordinates", [this] { runOpenByCoordinates(*view_, simulator_, messages_, this); });
    bind(
        "addPlacemark", [this] { onAddPlacemark(); }, named);
    bind("editPlacemarks", [this] { onEditPlacemarks(); });
    bind("morePlacemarks", [this] { onEditPlacemarks(); });
    bind("selectXmlObject", [this] { onSelectXmlObject(); });
    bind("netsync", [this] { onNetsync(); });
    bind(
        "transparent", [this] { dialogBar_->setTransparent(!dialogBar_->transparent()); }, {},
        [this] { return dialogBar_->transparent(); });
}

// Triggers the action and does not call onSelectXmlObject, so the button obeys the command's
// state: triggering a disabled action does nothing.
void MainWindow::connectDialogBar() {
    // The dialog bar's button is the same command with the bar's choice.
    connect(dialogBar_->xmlParams(), &QPushButton::clicked, this,
            [this] { actions_->action("selectXmlObject")->trigger(); });
}

// Joins the view, the sheets, the bars and the registry. A change in the view runs stateChanged,
// then updateCommandStates, then the registry's statesUpdated, and showDocumentState last. Loading
// a tile, painting the counters and moving the cursor have their own signals.
void MainWindow::connectView() {
    connect(view_, &TileView::tileLoaded, this, &MainWindow::onTileLoaded);
    view_->editCommands().setSheetOpener(sheets_);
    view_->shapeTools().setSheetOpener(sheets_);
    connect(sheets_, &EditorSheets::preferencesAccepted, this, &MainWindow::onPreferencesAccepted);
    // The status bar and the dialog bar each have a notice. Both lead to the preferences, opened
    // at the page for the library.
    for (LibraryNotice* notice : {statusBar_->libraryNotice(), dialogBar_->libraryNotice()}) {
        connect(notice, &LibraryNotice::setFolderRequested, this,
                [this] { sheets_->openPreferences(LibraryPage::pageTitle); });
    }
    connect(dialogBar_, &DialogBar::selectionChanged, this,
            [this](const QString& className, const QString& object) {
                // The bar's choice is copied into the shape tools, which the view uses without
                // knowing the bar.
                view_->shapeTools().selection = {className.toStdString(), object.toStdString()};
            });
    connect(view_, &TileView::stateChanged, this, &MainWindow::updateCommandStates);
    // The title's star and the mode hint change with the command states, never in between.
    connect(actions_, &ActionRegistry::statesUpdated, this, &MainWindow::showDocumentState);
    connect(view_, &TileView::countersPainted, this, &MainWindow::showCounters);
    connect(view_, &TileView::cursorMoved, this,
            [this](const QString& text) { statusBar_->setPane(StatusPane::Cursor, text, paneBlack); });
}

void MainWindow::updateCommandStates() {
    actions_->updateStates();
}

// Called after each update of the command states. The modified flag shows as a star through the
// "[*]" that setDocumentTitle puts in the title, and without a tile name the mode hint is emptied.
void MainWindow::showDocumentState() {
    setWindowModified(document_->isModified());
    const DrawModeMachine& machine = view_->machine();
    const std::string_view hint = view_->document().hasTileName()
                                      ? modeHint(machine.drawMode(), machine.dragState())
                                      : std::string_view();
    statusBar_->showModeHint(QString::fromUtf8(hint));
}

// Follows the view's painting, so the panes show the counts that were just drawn. The zoom is set
// only with a tile name; otherwise its pane keeps what it had.
void MainWindow::showCounters(const ObjectCounts& counts) {
    for (const PaneText& pane : counterPanes(counts)) {
        statusBar_->setPane(pane.pane, QString::fromStdString(pane.text), pane.colour,
                            QString::fromStdString(pane.warning));
    }
    if (view_->document().hasTileName()) {
        statusBar_->showZoom(QString::fromStdString(zoomPaneText(view_->geometry().zoom)));
    }
}

// Brings the rest of the window in line with the tile just loaded: names, recent list, class
// choosers and the XML objects line. The command states come last, and their update also refreshes
// the star and the mode hint.
void MainWindow::onTileLoaded() {
    const QString bitmapPath = QString::fromStdString(view_->document().bitmapPath.string());
    dialogBar_->showTileName(QString::fromStdString(view_->document().agnPath.string()));
    setDocumentTitle(bitmapPath);
    recent_.add(bitmapPath);
    dialogBar_->refillClasses();
    showXmlObjectsFile();
    // The tile the editor picks at its start is not the user's choice of this folder.
    if (!openingStartupTile_) {
        // openingStartupTile_ is true only while openStartupTile runs, so this relies on
        // tileLoaded arriving before that call returns. A tile opened by the user, or given at the
        // start as a chosen file, does reach this.
        session_->keepSettingsFile();
    }
    updateCommandStates();
}

// Shows where the open tile's XML objects are kept, or clears the line when no tile is open. For a
// tile in /scenery whose file lies in /scenery/xml, the relative folder is xml and the label reads
// "XML objects file in xml:". It has to run again whenever the tile or the location setting
// changes.
void MainWindow::showXmlObjectsFile() {
    const TileDocument& document = view_->document();
    if (!document.isOpen()) {
        statusBar_->showXmlObjectsFile(QString(), QString());
        return;
    }
    const std::string& location = document.session().settings.xmlObjects.location;
    // Normalised as text, without touching the disk, so the file need not exist yet. The tile's
    // folder is normalised in the same way below, or the two could not be compared.
    const std::filesystem::path file = xmlObjectsPath(document.agnPath, location).lexically_normal();
    // Said against the tile's folder, which is where the user looks for it.
    const std::filesystem::path folder =
        file.parent_path().lexically_relative(document.agnPath.parent_path().lexically_normal());
    const QString where =
        folder.empty() || folder == "."
            ? QStringLiteral("XML objects file beside the tile:")
            : QStringLiteral("XML objects file in %1:").arg(QString::fromStdString(folder.string()));
    statusBar_->showXmlObjectsFile(where, QString::fromStdString(file.string()));
}

// Sets both notices from one value, so they appear and go together. It runs at the start and after
// each accepted change of the preferences, as either may change which libraries are there.
void MainWindow::showLibraryState() {
    const bool missing = librariesLookedFor_ && !session_->libraries.hasAutogenLibrary();
    statusBar_->showLibraryNotice(missing);
    dialogBar_->libraryNotice()->setVisible(missing);
}

// Passes accepted settings on to the parts that hold something derived from them: the length of
// the recent list, the class choosers, the view's colours, the library notices and the XML objects
// line.
void MainWindow::onPreferencesAccepted() {
    const Settings& settings = document_->session().settings;
    // The list keeps its newest entries when it shrinks; the saved list follows at once.
    if (settings.recentFiles != recent_.size()) {
        recent_.resize(settings.recentFiles);
        QSettings profile;
        recent_.write(profile);
    }
    dialogBar_->refillClasses();
    view_->refreshColours();
    showLibraryState();
    showXmlObjectsFile();
    updateCommandStates();
}

// With a title of 1234su.bmp the window text is "1234su.bmp[*] - Sylva". Qt needs the "[*]" there,
// because setWindowModified has no other place to show its star.
void MainWindow::setDocumentTitle(const QString& title) {
    documentTitle_ = title;
    // "[*]" shows as "*" while the tile has unsaved changes.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Sylva") : title + QStringLiteral("[*] - Sylva"));
}

// Asks about unsaved changes before the chooser opens, so a refusal costs no search for a file.
// The chooser starts in the folder of the open bitmap, and an empty answer means nothing was
// chosen.
void MainWindow::onOpen() {
    if (!view_->document().askSave()) {
        return;
    }
    const QString chosen = chooseFile(
        FileChoice::Open, QString::fromStdString(view_->document().bitmapPath.parent_path().string()));
    if (!chosen.isEmpty()) {
        view_->openTile(chosen);
    }
}

// The title and the tile name follow the chosen file only after the save has worked. The title
// gets the file name alone here, while onTileLoaded gives it the bitmap's whole path.
void MainWindow::onSaveAs() {
    const QString chosen =
        chooseFile(FileChoice::SaveAs, QString::fromStdString(view_->document().agnPath.string()));
    if (chosen.isEmpty()) {
        return;
    }
    // A failed Save As has been reported; the tile keeps the name and files it had.
    if (!view_->document().saveAs(chosen.toStdString())) {
        return;
    }
    setDocumentTitle(QFileInfo(chosen).fileName());
    dialogBar_->showTileName(chosen);
}

// Unsaved changes are dealt with before the merge, while the tile still holds only its own
// objects.
void MainWindow::onMergeAgn() {
    if (!view_->document().askSave()) {
        return;
    }
    const QString chosen = chooseFile(
        FileChoice::MergeAgn, QString::fromStdString(view_->document().agnPath.parent_path().string()));
    if (chosen.isEmpty()) {
        return;
    }
    // A file that cannot be read changes nothing; the document says why.
    static_cast<void>(view_->document().mergeAgn(chosen.toStdString()));
}

// The module is loaded when the command is used, not at the start, so the editor runs without it
// and the message explains what went wrong. The dialog gets chooseFile as a function and so asks
// for files as the window does.
void MainWindow::onImportVectorData() {
    std::string message;
    const VectorModule* module = loadVectorModule(message);
    if (module == nullptr) {
        view_->document().messages().show(message);
        return;
    }
    VectorImportDialog dialog(
        *module, view_->document(),
        [this](const QString& start) { return chooseFile(FileChoice::ImportVectorData, start); }, this);
    dialog.exec();
}

// Asks for the name first, so cancelling loads nothing. Then the module and the tile's area have
// to be found, and each failure is shown and ends the command before a file is written.
void MainWindow::onExportGeoJson() {
    TileDocument& document = view_->document();
    // A copy, because replace_extension changes the path it is called on; on the document's own
    // path it would rename the open bitmap. A tile 1234su.bmp suggests 1234su.geojson.
    std::filesystem::path suggested = document.bitmapPath;
    const QString typed = chooseFile(
        FileChoice::ExportGeoJson, QString::fromStdString(suggested.replace_extension(".geojson").string()));
    if (typed.isEmpty()) {
        return;
    }
    const QString chosen =
        QString::fromStdString(withDefaultExtension(typed.toStdString(), ".geojson").string());
    std::string message;
    const VectorModule* module = loadVectorModule(message);
    if (module == nullptr) {
        document.messages().show(message);
        return;
    }
    // The area is worked out from the bitmap's file name alone, so a bitmap whose name gives no
    // tile cannot be exported.
    const std::optional<TileArea> area = module->tileArea(document.bitmapPath.filename().string());
    if (!area) {
        document.messages().show(vectormessages::noTile);
        return;
    }
    // as_const picks the read-only form of kindLists, so exporting cannot change the tile's
    // objects through it.
    const VectorStatus exported =
        module->exportGeoJson(chosen.toStdString(), std::as_const(document.tile()).kindLists(), *area,
                              document.session().libraries);
    if (!exported) {
        document.messages().show(
            module->failureText(exported.problem, exported.reason, chosen.toStdString()));
    }
}

// The answers used unless chooseFile is replaced. Each choice returns an empty string when it is
// cancelled, which is what the handlers test for.
QString MainWindow::defaultChooseFile(FileChoice choice, const QString& start) {
    const QString agnOnly = QStringLiteral("Agn files(*.agn *.AGN)");
    switch (choice) {
    case FileChoice::Open: {
        PreviewFileDialog dialog(start, this);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    }
    case FileChoice::SaveAs:
        return QFileDialog::getSaveFileName(this, tr("Save As"), start, agnOnly);
    case FileChoice::ImportVectorData:
        return QFileDialog::getOpenFileName(
            this, tr("Import Vector Data"), start,
            QStringLiteral(
                "Map data (*.osm *.pbf *.shp *.geojson *.json *.gpkg *.kml *.fgb);;All files (*)"));
    case FileChoice::ExportGeoJson:
        return QFileDialog::getSaveFileName(this, tr("Export GeoJSON"), start,
                                            QStringLiteral("GeoJSON (*.geojson)"));
    // Leaves the switch for the return at the end, so the function returns a value on every path.
    case FileChoice::MergeAgn:
        break;
    }
    return QFileDialog::getOpenFileName(this, tr("Merge AGN"), start, agnOnly);
}

// Looks in the working folder for a bitmap named with digits and su.bmp that has a companion file,
// and takes the first in name order. For 1234su.bmp the companion is 1234an.agn or 1234xm.xml, in
// any letter case. If there is none, the first recent tile that still exists is opened, and if
// that fails too the window stays empty.
void MainWindow::openStartupTile(const QDir& workingFolder) {
    openingStartupTile_ = true;
    // Resets the flag on every way out, including the early returns. If it stayed set, tiles the
    // user opens later would be treated as the editor's own pick.
    const auto done = qScopeGuard([this] { openingStartupTile_ = false; });
    static const QRegularExpression tileBitmap(QStringLiteral("^(\\d+)su\\.bmp$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QStringList files = workingFolder.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = tileBitmap.match(file);
        if (!match.hasMatch()) {
            continue;
        }
        const QString agn = match.captured(1) + QStringLiteral("an.agn");
        const QString xml = match.captured(1) + QStringLiteral("xm.xml");
        if (files.contains(agn, Qt::CaseInsensitive) || files.contains(xml, Qt::CaseInsensitive)) {
            // entryList gives bare names, so the folder is added to make the path independent of
            // the process's working folder.
            view_->openTile(workingFolder.absoluteFilePath(file));
            return;
        }
    }
    for (const QString& path : recent_.entries()) {
        if (QFileInfo::exists(path)) {
            view_->openTile(path);
            return;
        }
    }
}

// Needs the finished bars, since Qt matches the stored state to toolbars that exist. A key not
// stored yet reads as an empty array, which leaves that part as it is. Only the geometry's result
// is returned, because only the placing depends on it.
bool MainWindow::restoreLayout() {
    QSettings settings;
    toolBar_->restoreLayout(settings.value(toolbarStateKey).toByteArray());
    restoreState(settings.value(rebarStateKey).toByteArray());
    return restoreGeometry(settings.value(windowGeometryKey).toByteArray());
}

// Makes sure the window lies on a screen. A restored geometry is kept as far as it fits, as the
// screen may have changed since it was stored; otherwise the preferred size is placed anew. A
// maximised or full-screen window is left to the platform.
void MainWindow::placeOnScreen(bool restored) {
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    // Null when the window's centre lies on no screen, as when the display it was stored on is
    // gone; the window's own screen is used then.
    const QScreen* onScreen = QGuiApplication::screenAt(geometry().center());
    if (onScreen == nullptr) {
        onScreen = screen();
    }
    if (onScreen == nullptr) {
        return;
    }
    const QRect area = onScreen->availableGeometry();
    const ScreenRect available{area.x(), area.y(), area.width(), area.height()};
    // The bars cannot be narrower than their widgets.
    const MinimumSize minimum{std::max(1, minimumSizeHint().width()),
                              std::max(1, minimumSizeHint().height())};
    // The platform window knows its frame, where the platform can tell before the window shows.
    create();
    // With no platform window the frame counts as zero wide, and the placing goes on without it.
    const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const FrameMargins frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    // geometry and setGeometry both leave the frame out, which is why the margins are passed on
    // separately.
    const QRect inner = geometry();
    const ScreenRect placed =
        restored
            ? fitOnScreen({inner.x(), inner.y(), inner.width(), inner.height()}, frame, available, minimum)
            : firstWindowPlacement(preferredWidth, preferredHeight, available, minimum, frame);
    setGeometry(placed.x, placed.y, placed.width, placed.height);
}

// Writes what restoreLayout reads, under the same keys, and the recent list with it. closeEvent
// calls it while the window is still open, so the stored geometry is the one the user last saw.
void MainWindow::saveLayout() const {
    QSettings settings;
    settings.setValue(toolbarStateKey, toolBar_->saveLayout());
    settings.setValue(rebarStateKey, saveState());
    settings.setValue(windowGeometryKey, saveGeometry());
    recent_.write(settings);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The failed save has been reported; the window stays so the changes are not lost.
    if (!view_->document().askSave()) {
        event->ignore();
        return;
    }
    saveLayout();
    // Tested directly, since calling navigator() would create the dialog just to close it.
    if (navigator_ != nullptr) {
        navigator_->close();
    }
    event->accept();
}

} // namespace sylva
