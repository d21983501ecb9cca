// The main window and the commands it routes to the view.
#include "gui/app/mainwindow.h"

#include "core/view/drawmode.h"
#include "core/view/editcommands.h"
#include "gui/app/actionregistry.h"
#include "gui/app/colourstatusbar.h"
#include "gui/app/dialogbar.h"
#include "gui/app/maintoolbar.h"
#include "gui/app/navigatordialog.h"
#include "gui/app/toolbarcustomisedialog.h"
#include "gui/library/xmlobjectdialog.h"
#include "gui/netsync/netsyncdialog.h"
#include "gui/settings/addplacemarkdialog.h"
#include "gui/settings/editplacemarksdialog.h"
#include "gui/tiles/openbycoordinatescommand.h"
#include "gui/tiles/previewfiledialog.h"
#include "gui/view/tileview.h"

#include "core/netsync/httpretriever.h"
#include "core/platform/fileignoringcase.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <algorithm>

namespace sylva {

namespace {

using C = Command;

const QString toolbarStateKey = QStringLiteral("ToolbarState3");
const QString rebarStateKey = QStringLiteral("RebarState3");
const QString windowGeometryKey = QStringLiteral("WindowGeometry");

constexpr Command editCommands[] = {
    C::SelectAll,
    C::SelectHouses,
    C::SelectRowHouses,
    C::SelectLibObjects,
    C::SelectXmlObjects,
    C::SelectVegetation,
    C::DeselectAll,
    C::DeselectHouses,
    C::DeselectRowHouses,
    C::DeselectLibObjects,
    C::DeselectXmlObjects,
    C::DeselectVegetation,
    C::Delete,
    C::Copy,
    C::Cut,
    C::Paste,
    C::Undo,
    C::Redo,
    C::RotateLeft,
    C::RotateRight,
    C::ZoomFit,
    C::OptimiseVegetation,
    C::DetectForests,
};

constexpr Command modeCommands[] = {
    C::SmartSelect, C::Select,        C::Move,          C::MoveSelected,    C::Pan,        C::ZoomArea,
    C::House,       C::HouseLine,     C::RowHouse,      C::RowHouseLine,    C::LibObject,  C::LibObjectLine,
    C::XmlObject,   C::XmlObjectLine, C::SimpleVegArea, C::PolygonTreeArea, C::SingleTree,
};

struct KindMenuEntry {
    Command select;
    Command deselect;
};

constexpr KindMenuEntry kindCommands[] = {
    {C::SelectHouses, C::DeselectHouses},         {C::SelectRowHouses, C::DeselectRowHouses},
    {C::SelectLibObjects, C::DeselectLibObjects}, {C::SelectXmlObjects, C::DeselectXmlObjects},
    {C::SelectVegetation, C::DeselectVegetation},
};

struct GoCommand {
    Command command;
    int east;
    int north;
};

constexpr GoCommand goCommands[] = {
    {C::GoNorth, 0, 1},      {C::GoSouth, 0, -1},    {C::GoWest, -1, 0},      {C::GoEast, 1, 0},
    {C::GoNorthWest, -1, 1}, {C::GoNorthEast, 1, 1}, {C::GoSouthEast, 1, -1}, {C::GoSouthWest, -1, -1},
};

} // namespace

MainWindow::MainWindow(Messages& messages, const SettingsEnvironment* environment, QWidget* parent)
    : QMainWindow(parent), messages_(messages), actions_(new ActionRegistry(this)),
      view_(new TileView(messages, environment, this)), recent_(view_->tile().settings.recentFiles) {
    setObjectName(QStringLiteral("mainWindow"));
    setCentralWidget(view_);
    chooseFile = [this](FileChoice choice, const QString& start) { return defaultChooseFile(choice, start); };
    buildBars();
    buildMenus();
    connectCommands();
    dialogBar_->refillClasses();
    QSettings settings;
    recent_.read(settings);
    setDocumentTitle(QString());
    resize(1100, 780);
    restoreLayout();
    updateCommandStates();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(Command command) const {
    return actions_->action(command);
}

void MainWindow::buildBars() {
    toolBar_ = new MainToolBar(*actions_, this);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    addToolBarBreak(Qt::TopToolBarArea);
    auto* dialogBarHost = new QToolBar(tr("Dialog Bar"), this);
    dialogBarHost->setObjectName(QStringLiteral("dialogBarToolBar"));
    dialogBar_ = new DialogBar(dialogBarHost);
    dialogBar_->setLibrary(&view_->tile().libraries);
    dialogBarHost->addWidget(dialogBar_);
    addToolBar(Qt::TopToolBarArea, dialogBarHost);
    statusBar_ = new ColourStatusBar(this);
    setStatusBar(statusBar_);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(action(C::Open));
    file->addAction(action(C::OpenByCoordinates));
    file->addAction(action(C::Save));
    file->addAction(action(C::SaveAs));
    file->addSeparator();
    file->addAction(action(C::MergeAgn));
    file->addAction(action(C::CompileXmlObjects));
    file->addAction(action(C::Netsync));
    file->addSeparator();
    recentMenu_ = file->addMenu(tr("Recent files"));
    // Built afresh at every opening, so each entry's text is the tile it opens.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(recentMenu_); });
    file->addSeparator();
    file->addAction(action(C::Exit));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    for (Command c : {C::Undo, C::Redo}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    for (Command c : {C::Cut, C::Copy, C::Paste, C::Delete}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    for (Command c : {C::RotateLeft, C::RotateRight}) {
        edit->addAction(action(c));
    }
    edit->addSeparator();
    QMenu* select = edit->addMenu(tr("&Select"));
    select->addAction(action(C::SelectAll));
    QMenu* deselect = edit->addMenu(tr("D&eselect"));
    deselect->addAction(action(C::DeselectAll));
    for (const KindMenuEntry& k : kindCommands) {
        select->addAction(action(k.select));
        deselect->addAction(action(k.deselect));
    }

    // No exclusive group: the checks come from the draw-mode machine, which checks Pan together
    // with the mode it pans in. Move selected is the toolbar's Move; Zoom Area is in the View menu.
    QMenu* modes = menuBar()->addMenu(tr("&Mode"));
    for (Command c : modeCommands) {
        if (c == C::ZoomArea || c == C::MoveSelected) {
            continue;
        }
        if (c == C::House || c == C::SimpleVegArea) {
            modes->addSeparator();
        }
        modes->addAction(action(c));
    }
    modes->addAction(action(C::SelectXmlObject));
    modes->addSeparator();
    modes->addAction(action(C::OptimiseVegetation));
    modes->addAction(action(C::DetectForests));

    // Alt+V and Alt+H select vegetation and houses, so these two menus take other mnemonics:
    // Qt would find the keys ambiguous and run neither.
    QMenu* viewMenu = menuBar()->addMenu(tr("V&iew"));
    auto* zoomMenu = new QMenu(tr("Zoom"), this);
    for (Command c : {C::ZoomIn, C::ZoomOut, C::ResetZoom, C::ZoomArea, C::ZoomFit}) {
        viewMenu->addAction(action(c));
        zoomMenu->addAction(action(c));
    }
    viewMenu->addSeparator();
    viewMenu->addAction(action(C::ShadeObjects));
    viewMenu->addAction(action(C::IdTags));
    viewMenu->addSeparator();
    QMenu* toolbarMenu = viewMenu->addMenu(tr("&Toolbar"));
    auto* iconGroup = new QActionGroup(this);
    auto* textGroup = new QActionGroup(this);
    for (Command c : {C::LargeIcons, C::SmallIcons}) {
        iconGroup->addAction(action(c));
        toolbarMenu->addAction(action(c));
    }
    toolbarMenu->addSeparator();
    for (Command c : {C::TextLabels, C::SelectedText, C::NoText}) {
        textGroup->addAction(action(c));
        toolbarMenu->addAction(action(c));
    }
    toolbarMenu->addSeparator();
    toolbarMenu->addAction(action(C::CustomiseToolbar));
    QMenu* bars = viewMenu->addMenu(tr("&Bars"));
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        bars->addAction(bar->toggleViewAction());
    }
    QAction* statusToggle = bars->addAction(tr("&Status Bar"));
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    connect(statusToggle, &QAction::toggled, statusBar_, &QWidget::setVisible);
    viewMenu->addSeparator();
    viewMenu->addAction(action(C::Navigator));
    QMenu* go = viewMenu->addMenu(tr("&Go"));
    for (const GoCommand& g : goCommands) {
        go->addAction(action(g.command));
    }

    placemarksMenu_ = menuBar()->addMenu(tr("Pla&cemarks"));
    connect(placemarksMenu_, &QMenu::aboutToShow, this, &MainWindow::fillPlacemarksMenu);
    fillPlacemarksMenu();

    QMenu* help = menuBar()->addMenu(tr("Hel&p"));
    help->addAction(action(C::About));

    // Drop-down menus of the toolbar.
    openDropDown_ = new QMenu(this);
    connect(openDropDown_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(openDropDown_); });
    toolBar_->setButtonMenu(C::Open, openDropDown_);
    toolBar_->setButtonMenu(C::ZoomMenu, zoomMenu);
    const struct {
        Command button;
        std::initializer_list<Command> items;
    } dropDowns[] = {
        {C::HouseMenu, {C::House, C::HouseLine}},
        {C::RowHouseMenu, {C::RowHouse, C::RowHouseLine}},
        {C::LibObjectMenu, {C::LibObject, C::LibObjectLine}},
        {C::XmlObjectMenu, {C::XmlObject, C::XmlObjectLine}},
        {C::Vegetation,
         {C::SimpleVegArea, C::PolygonTreeArea, C::SingleTree, C::OptimiseVegetation, C::DetectForests}},
    };
    for (const auto& dropDown : dropDowns) {
        auto* menu = new QMenu(this);
        for (Command item : dropDown.items) {
            menu->addAction(action(item));
        }
        toolBar_->setButtonMenu(dropDown.button, menu);
    }
    // Every command's keys work wherever the focus is in the window.
    for (const CommandInfo& info : commandTable()) {
        addAction(action(info.command));
    }
}

void MainWindow::fillRecentMenu(QMenu* menu) {
    menu->clear();
    const QStringList& entries = recent_.entries();
    for (int i = 0; i < entries.size(); ++i) {
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(entries.at(i)));
        entry->setData(firstRecentTileCommand + i);
        connect(entry, &QAction::triggered, this, [this, i] { openRecentTile(i); });
    }
    if (entries.isEmpty()) {
        QAction* none = menu->addAction(QStringLiteral("(No files)"));
        none->setData(static_cast<int>(C::NoRecentFiles));
        none->setEnabled(false);
    }
}

void MainWindow::openRecentTile(int index) {
    const QString path = recent_.entry(index);
    if (path.isEmpty()) {
        return;
    }
    if (view_->document().askSave()) {
        view_->openTile(path);
    }
}

void MainWindow::fillPlacemarksMenu() {
    placemarksMenu_->clear();
    placemarksMenu_->addAction(action(C::AddPlacemark));
    placemarksMenu_->addAction(action(C::EditPlacemarks));
    placemarksMenu_->addSeparator();
    const PlacemarkList& placemarks = view_->tile().placemarks;
    const PlacemarkMenu menu = placemarkMenu(placemarks);
    for (std::size_t i = 0; i < menu.entries.size(); ++i) {
        const Placemark& placemark = placemarks.items()[menu.entries[i]];
        QAction* entry = placemarksMenu_->addAction(QString::fromStdString(placemark.name));
        entry->setData(firstPlacemarkCommand + static_cast<int>(i));
        const std::string tile = placemark.tile;
        connect(entry, &QAction::triggered, this, [this, tile] { openPlacemark(tile); });
    }
    if (menu.more) {
        placemarksMenu_->addAction(action(C::MorePlacemarks));
    }
}

void MainWindow::openPlacemark(const std::string& tile) {
    if (view_->document().askSave()) {
        // The stored name is lower-cased; the file beside it may be written otherwise.
        view_->openTile(QString::fromStdString(existingPathIgnoringCase(placemarkBitmap(tile)).string()));
    }
}

void MainWindow::onAddPlacemark() {
    const std::string path = view_->document().bitmapPath.string();
    AddPlacemarkDialog dialog(Placemark{proposedPlacemarkName(path), path}, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    view_->tile().placemarks.add(dialog.placemark());
    view_->tile().saveSettings();
}

void MainWindow::onEditPlacemarks() {
    EditPlacemarksDialog dialog(view_->tile().placemarks, view_->document().bitmapPath.string(), this);
    if (dialog.exec() == EditPlacemarksDialog::goToResult) {
        openPlacemark(dialog.chosen().tile);
        return;
    }
    view_->tile().saveSettings();
}

void MainWindow::onSelectXmlObject() {
    TileDocument& document = view_->document();
    XmlObjectParams input = document.xmlParams;
    input.className = dialogBar_->selectedClass().toStdString();
    input.name = dialogBar_->selectedObject().toStdString();
    XmlObjectDialog dialog(input, view_->tile().libraries.classes, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const XmlObjectParams chosen = dialog.result();
    AutogenTile& tile = view_->tile();
    if (dialog.page() == XmlObjectPage::AddCustomLibrary && !dialog.libraryPath().isEmpty()) {
        const std::string library = dialog.libraryPath().toStdString();
        tile.libraries.readObjectLibrary(library);
        dialogBar_->refillClasses();
        if (std::find(tile.settings.xmlLibraries.begin(), tile.settings.xmlLibraries.end(), library) ==
            tile.settings.xmlLibraries.end()) {
            tile.settings.xmlLibraries.push_back(library);
        }
        tile.saveSettings();
    }
    dialogBar_->selectOrAddClass(QString::fromStdString(chosen.className));
    dialogBar_->selectOrAddObject(QString::fromStdString(chosen.name), QString::fromStdString(chosen.guid),
                                  chosen.length, chosen.width, QString::fromStdString(chosen.mdlFile));
    document.xmlParams = chosen;
    if (std::any_of(tile.xmlObjects.begin(), tile.xmlObjects.end(),
                    [](const AutogenObject& o) { return o.selected != 0; })) {
        tile.pushUndo();
        applyToSelected(tile.xmlObjects, chosen);
        view_->objectsChanged();
    }
    view_->runModeCommand(ModeCommand::XmlObject);
}

void MainWindow::onNetsync() {
    AutogenTile& tile = view_->tile();
    // Declared first, so it outlives the dialog's worker.
    HttpRetriever retriever;
    const NetsyncConfig config = netsyncConfigOf(tile.settings);
    if (!config.extraCaFile.empty()) {
        retriever.trustCaFile(config.extraCaFile);
    }
    NetsyncDialog dialog(
        tile.settings, [&tile] { tile.saveSettings(); }, retriever, messages_, this);
    dialog.exec();
}

QMenu* MainWindow::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (menu == nullptr) {
        menu = new QMenu(this);
    }
    menu->addSeparator();
    menu->addAction(action(C::Transparent));
    return menu;
}

NavigatorDialog* MainWindow::navigator() {
    if (navigator_ == nullptr) {
        navigator_ = new NavigatorDialog(this);
        connect(navigator_, &NavigatorDialog::goNeighbour, view_, &TileView::goNeighbour);
    }
    return navigator_;
}

void MainWindow::connectCommands() {
    connect(action(C::Open), &QAction::triggered, this, &MainWindow::onOpen);
    connect(action(C::Save), &QAction::triggered, this, [this] {
        view_->document().saveTile();
        updateCommandStates();
    });
    connect(action(C::SaveAs), &QAction::triggered, this, &MainWindow::onSaveAs);
    connect(action(C::MergeAgn), &QAction::triggered, this, &MainWindow::onMergeAgn);
    connect(action(C::CompileXmlObjects), &QAction::triggered, view_, &TileView::compileXmlObjects);
    connect(action(C::CopyHere), &QAction::triggered, view_, &TileView::copyHere);
    connect(action(C::ClickAtMouse), &QAction::triggered, view_,
            [this] { view_->runAtLastMouse(&DrawModeMachine::clickAtLastMouse); });
    connect(action(C::PressAtMouse), &QAction::triggered, view_,
            [this] { view_->runAtLastMouse(&DrawModeMachine::pressAtLastMouse); });
    connect(action(C::ReleaseAtMouse), &QAction::triggered, view_,
            [this] { view_->runAtLastMouse(&DrawModeMachine::releaseAtLastMouse); });
    connect(action(C::Exit), &QAction::triggered, this, &QWidget::close);
    connect(action(C::OpenByCoordinates), &QAction::triggered, this, [this] {
        runOpenByCoordinates(*view_, simulator_, messages_, this);
        updateCommandStates();
    });
    connect(action(C::AddPlacemark), &QAction::triggered, this, &MainWindow::onAddPlacemark);
    connect(action(C::EditPlacemarks), &QAction::triggered, this, &MainWindow::onEditPlacemarks);
    connect(action(C::MorePlacemarks), &QAction::triggered, this, &MainWindow::onEditPlacemarks);
    connect(action(C::SelectXmlObject), &QAction::triggered, this, &MainWindow::onSelectXmlObject);
    connect(dialogBar_->xmlParams(), &QPushButton::clicked, this, &MainWindow::onSelectXmlObject);
    connect(action(C::Netsync), &QAction::triggered, this, &MainWindow::onNetsync);
    action(C::Transparent)->setChecked(dialogBar_->transparent());
    connect(action(C::Transparent), &QAction::toggled, dialogBar_, &DialogBar::setTransparent);
    connect(action(C::ZoomIn), &QAction::triggered, view_, &TileView::zoomIn);
    connect(action(C::ZoomOut), &QAction::triggered, view_, &TileView::zoomOut);
    connect(action(C::ResetZoom), &QAction::triggered, view_, &TileView::resetZoom);
    for (Command c : editCommands) {
        connect(action(c), &QAction::triggered, this,
                [this, c] { view_->runEdit(static_cast<EditCommand>(static_cast<int>(c))); });
    }
    for (Command c : modeCommands) {
        connect(action(c), &QAction::triggered, this,
                [this, c] { view_->runModeCommand(static_cast<ModeCommand>(static_cast<int>(c))); });
    }
    action(C::ShadeObjects)->setChecked(view_->shadeObjects());
    action(C::IdTags)->setChecked(view_->showIdTags());
    connect(action(C::ShadeObjects), &QAction::toggled, view_, &TileView::setShadeObjects);
    connect(action(C::IdTags), &QAction::toggled, view_, &TileView::setShowIdTags);
    connect(action(C::LargeIcons), &QAction::triggered, this,
            [this] { toolBar_->setIconOption(IconOption::Large); });
    connect(action(C::SmallIcons), &QAction::triggered, this,
            [this] { toolBar_->setIconOption(IconOption::Small); });
    connect(action(C::TextLabels), &QAction::triggered, this,
            [this] { toolBar_->setTextOption(TextOption::TextLabels); });
    connect(action(C::SelectedText), &QAction::triggered, this,
            [this] { toolBar_->setTextOption(TextOption::SelectedText); });
    connect(action(C::NoText), &QAction::triggered, this,
            [this] { toolBar_->setTextOption(TextOption::NoText); });
    connect(action(C::CustomiseToolbar), &QAction::triggered, this, [this] {
        ToolbarCustomiseDialog dialog(*toolBar_, this);
        dialog.exec();
    });
    connect(action(C::Navigator), &QAction::triggered, this, [this] {
        navigator()->showNormal();
        navigator()->raise();
    });
    for (const GoCommand& g : goCommands) {
        connect(action(g.command), &QAction::triggered, this,
                [this, g] { view_->goNeighbour(g.east, g.north); });
    }
    connect(action(C::About), &QAction::triggered, this, [this] {
        QMessageBox::about(this, QStringLiteral("About Sylva"),
                           QStringLiteral("Sylva\n\nBuilt on Sun Mar 26 12:49:39 2006"));
    });
    connect(view_, &TileView::tileLoaded, this, &MainWindow::onTileLoaded);
    connect(dialogBar_, &DialogBar::selectionChanged, this,
            [this](const QString& className, const QString& object) {
                view_->shapeTools().selection = {className.toStdString(), object.toStdString()};
            });
    connect(view_, &TileView::stateChanged, this, &MainWindow::updateCommandStates);
    connect(view_, &TileView::countersPainted, this, &MainWindow::showCounters);
    connect(view_, &TileView::cursorMoved, this,
            [this](const QString& text) { statusBar_->setPane(StatusPane::Cursor, text, paneBlack); });
}

void MainWindow::updateCommandStates() {
    const TileDocument& document = view_->document();
    const bool named = document.hasTileName();
    const bool open = document.isOpen();
    action(C::Save)->setEnabled(open);
    action(C::SaveAs)->setEnabled(named);
    action(C::MergeAgn)->setEnabled(named);
    action(C::CompileXmlObjects)->setEnabled(open);
    action(C::AddPlacemark)->setEnabled(named);
    action(C::CopyHere)->setEnabled(named && view_->machine().canMoveOrCopyHere());
    for (Command c : editCommands) {
        action(c)->setEnabled(
            view_->editCommands().isEnabled(static_cast<EditCommand>(static_cast<int>(c)), named));
    }
    for (Command c : modeCommands) {
        const auto mode = static_cast<ModeCommand>(static_cast<int>(c));
        action(c)->setEnabled(view_->machine().isEnabled(mode, named));
        action(c)->setChecked(view_->machine().isChecked(mode));
    }
    for (Command c : {C::ZoomIn, C::ZoomOut, C::ResetZoom}) {
        action(c)->setEnabled(named);
    }
    action(C::Navigator)->setEnabled(open);
    for (const GoCommand& g : goCommands) {
        action(g.command)->setEnabled(open);
    }
    action(C::LargeIcons)->setChecked(toolBar_->iconOption() == IconOption::Large);
    action(C::SmallIcons)->setChecked(toolBar_->iconOption() == IconOption::Small);
    action(C::TextLabels)->setChecked(toolBar_->textOption() == TextOption::TextLabels);
    action(C::SelectedText)->setChecked(toolBar_->textOption() == TextOption::SelectedText);
    action(C::NoText)->setChecked(toolBar_->textOption() == TextOption::NoText);
}

void MainWindow::showCounters(const ObjectCounts& counts) {
    for (const PaneText& pane : counterPanes(counts)) {
        statusBar_->setPane(pane.pane, QString::fromStdString(pane.text), pane.colour);
    }
}

void MainWindow::onTileLoaded() {
    const QString bitmapPath = QString::fromStdString(view_->document().bitmapPath.string());
    dialogBar_->showTileName(QString::fromStdString(view_->document().agnPath.string()));
    setDocumentTitle(bitmapPath);
    recent_.add(bitmapPath);
    dialogBar_->refillClasses();
    updateCommandStates();
}

void MainWindow::setDocumentTitle(const QString& title) {
    documentTitle_ = title;
    setWindowTitle(title.isEmpty() ? QStringLiteral("Sylva") : title + QStringLiteral(" - Sylva"));
}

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

void MainWindow::onSaveAs() {
    const QString chosen =
        chooseFile(FileChoice::SaveAs, QString::fromStdString(view_->document().agnPath.string()));
    if (chosen.isEmpty()) {
        return;
    }
    setDocumentTitle(QFileInfo(chosen).fileName());
    view_->document().saveAs(chosen.toStdString());
    dialogBar_->showTileName(chosen);
    updateCommandStates();
}

void MainWindow::onMergeAgn() {
    if (!view_->document().askSave()) {
        return;
    }
    const QString chosen = chooseFile(
        FileChoice::MergeAgn, QString::fromStdString(view_->document().agnPath.parent_path().string()));
    if (chosen.isEmpty()) {
        return;
    }
    view_->document().mergeAgn(chosen.toStdString());
    view_->objectsChanged();
}

QString MainWindow::defaultChooseFile(FileChoice choice, const QString& start) {
    const QString bmpAndAgn = QStringLiteral("Bmp files(*.bmp *.BMP);;Agn files(*.agn *.AGN)");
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
    case FileChoice::MergeAgn:
        break;
    }
    return QFileDialog::getOpenFileName(this, tr("Merge AGN"), start, agnOnly);
}

void MainWindow::openStartupTile(const QDir& workingFolder) {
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

void MainWindow::restoreLayout() {
    QSettings settings;
    toolBar_->restoreLayout(settings.value(toolbarStateKey).toByteArray());
    restoreState(settings.value(rebarStateKey).toByteArray());
    restoreGeometry(settings.value(windowGeometryKey).toByteArray());
}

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
    if (navigator_ != nullptr) {
        navigator_->close();
    }
    event->accept();
}

} // namespace sylva
