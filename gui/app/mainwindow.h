// The main window: menu bar, toolbar, dialog bar, the view and the status bar, with the file,
// edit, view and navigation commands and the layout kept between runs.
#pragma once

#include "core/commands/commandregistry.h"
#include "core/commands/commandrouter.h"
#include "core/tiles/simulatorposition.h"
#include "gui/app/recenttiles.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QDir;
class QMenu;

namespace sylva {

class ActionRegistry;
class ColourStatusBar;
class DialogBar;
class EditorSheets;
class MainToolBar;
class Messages;
class NavigatorDialog;
class Session;
class TileDocument;
class TileView;
struct ObjectCounts;
struct SettingsEnvironment;

enum class FileChoice { Open, SaveAs, MergeAgn, ImportVectorData, ExportGeoJson };

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Without an environment the tile keeps the built-in settings and never touches Sylva.ini.
    MainWindow(Messages& messages, const SettingsEnvironment* environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The tile being edited: the window owns it, the view shows it.
    TileDocument& document() const { return *document_; }
    TileView* view() const { return view_; }
    MainToolBar* mainToolBar() const { return toolBar_; }
    DialogBar* dialogBar() const { return dialogBar_; }
    ColourStatusBar* colourStatusBar() const { return statusBar_; }
    const ActionRegistry& actions() const { return *actions_; }
    const CommandRegistry& commands() const { return commands_; }
    const CommandRouter& router() const { return router_; }
    QAction* action(std::string_view id) const;
    RecentTiles& recentTiles() { return recent_; }
    // The Navigator, made on first use.
    NavigatorDialog* navigator();
    // The settings dialogs and the tool sheets.
    EditorSheets& sheets() { return *sheets_; }

    // Asks for a file; an empty text is Cancel. Tests put a chooser of their own here.
    std::function<QString(FileChoice, const QString& start)> chooseFile;

    // Opens the tile Sylva starts on: the first annotated tile of the working folder by name (a
    // bitmap "<tile>su.bmp" with its "<tile>an.agn" or "<tile>xm.xml"), else the newest recent
    // tile that still exists.
    void openStartupTile(const QDir& workingFolder);
    // Fills a menu with the recent tiles, or a disabled "(No files)".
    void fillRecentMenu(QMenu* menu);
    void openRecentTile(int index);
    // Fills the Placemarks menu: its two commands, then the newest twenty and "More...".
    void fillPlacemarksMenu();
    QMenu* placemarksMenu() const { return placemarksMenu_; }
    // Opens the bitmap a placemark's tile stands for, after offering to save.
    void openPlacemark(const std::string& tile);
    // Takes every command's enabled and checked state from the router.
    void updateCommandStates();
    // The bars' context menu, with the dialog bar's "Transparent".
    QMenu* createPopupMenu() override;
    // The document title: the bitmap path after a load, the chosen file's name after Save As.
    QString documentTitle() const { return documentTitle_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildModeMenu();
    void buildViewMenu();
    void buildDropDowns();
    void buildBars();
    // Without `enabled` the command is always enabled; without `checked` it never shows a check.
    void bind(std::string_view command, std::function<void()> run, std::function<bool()> enabled = {},
              std::function<bool()> checked = {});
    void bindCommands();
    // The toolbar's own options and its buttons that only open a menu.
    void bindToolbarCommands();
    void connectView();
    // True when a saved window geometry was restored.
    bool restoreLayout();
    // A first window fits the screen it opens on; a restored one is kept whole on it.
    void placeOnScreen(bool restored);
    void saveLayout() const;
    void setDocumentTitle(const QString& title);
    void showCounters(const ObjectCounts& counts);
    // The title's unsaved-changes star and the status bar's mode hint.
    void showDocumentState();
    void onTileLoaded();
    void showXmlObjectsFile();
    void showLibraryState();
    void onOpen();
    void onSaveAs();
    void onMergeAgn();
    void onPreferencesAccepted();
    void onAddPlacemark();
    void onEditPlacemarks();
    void onSelectXmlObject();
    void onNetsync();
    void bindDialogCommands();
    void connectDialogBar();
    QString defaultChooseFile(FileChoice choice, const QString& start);
    void onImportVectorData();
    void onExportGeoJson();

    Messages& messages_;
    // What outlives every tile opened in the window; the document refers to it.
    std::unique_ptr<Session> session_;
    std::unique_ptr<TileDocument> document_;
    CommandRegistry commands_;
    CommandRouter router_;
    ActionRegistry* actions_ = nullptr;
    TileView* view_;
    EditorSheets* sheets_;
    MainToolBar* toolBar_ = nullptr;
    DialogBar* dialogBar_ = nullptr;
    ColourStatusBar* statusBar_ = nullptr;
    NavigatorDialog* navigator_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* openDropDown_ = nullptr;
    QMenu* placemarksMenu_ = nullptr;
    NoSimulatorConnection simulator_;
    QMenu* editMenu_ = nullptr;
    RecentTiles recent_;
    QString documentTitle_;
    bool openingStartupTile_ = false;
    // A window with settings reads the libraries they name; one without has none to miss.
    bool librariesLookedFor_ = false;
};

} // namespace sylva
