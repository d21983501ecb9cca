/*
 * Carries out the batch commands on one tile held in a TileDocument. A single table pairs each
 * command's spec with the member function that does the work: registerCommands gives the specs to
 * the registry the parser reads, and run finds the step's word in the same table. The document is
 * built on first use, either on a session of its own or, for a tile of a folder run, on the
 * session shared through TileStart. A handler returns an empty optional to let the next step run,
 * or an exit status to end the run.
 */
#include "core/app/batchsession.h"

#include "core/app/batchmessages.h"
#include "core/app/buildinfo.h"
#include "core/app/syncedfilecheck.h"
#include "core/app/usagetext.h"
#include "core/generators/forestdetection.h"
#include "core/generators/forestlearning.h"
#include "core/generators/vegoptimisation.h"
#include "core/library/xmlobjectsfile.h"
#include "core/netsync/netsyncbatch.h"
#include "core/platform/textcase.h"
#include "core/vector/vectormessages.h"
#include "core/vector/vectormodule.h"

#include <iostream>
#include <utility>

namespace sylva {

// Only the pointer to start is kept, so the TileStart must outlive this object. Its vector sources
// are taken over when it has some, so that tiles share files already opened; otherwise this
// session gets a set of its own.
BatchSession::BatchSession(Messages& messages, TileRenderer renderer, const TileStart* start)
    : messages_(messages), start_(start), renderer_(std::move(renderer)),
      vectorSources_(start != nullptr && start->vectorSources ? start->vectorSources
                                                              : std::make_shared<VectorSources>()) {}

// Commands that never ask for the document, such as -help and -version, run without building one.
TileDocument& BatchSession::document() {
    if (document_)
        return *document_;
    // Without a TileStart the session is made here, before the document that is built on it.
    if (start_ == nullptr) {
        session_.emplace(messages_, SettingsEnvironment::current());
        document_.emplace(*session_);
        return *document_;
    }
    // Tiles worked on at once share one session, which none of them may change.
    document_.emplace(*start_->session, messages_);
    // The shared session had its libraries loaded in tileStart. Marking them as loaded keeps
    // documentReadingObjects from loading them again into a session that other tiles are using.
    document_->loadsNeighbours = start_->readsNeighbours;
    librariesLoaded_ = true;
    return *document_;
}

// Prepares what the tiles of a folder have in common. Libraries are loaded and the folder's custom
// library refreshed here, before the tiles start, because no tile may change the session
// afterwards. The result points to this object's session, so this BatchSession must outlive the
// tiles that use it.
TileStart BatchSession::tileStart(const std::filesystem::path& folder) {
    TileDocument& loaded = documentReadingObjects();
    Session& session = loaded.editableSession();
    // Appending an empty part ends the path with a separator: "tiles" becomes "tiles/", so that
    // its last part is not read as a file name.
    session.libraries.refreshCustomLibrary(xmlFolderOf(folder / "", session.settings.xmlObjects.location));
    TileStart start;
    start.session = &session;
    start.vectorSources = vectorSources_;
    return start;
}

// For commands that read or write library objects; the others call document() and skip the
// loading.
TileDocument& BatchSession::documentReadingObjects() {
    TileDocument& batchDocument = document();
    if (!librariesLoaded_) {
        // The same classes and objects as the editor has, so XML objects keep their names and
        // sizes through a batch save and a picture labels them as the editor does.
        if (!batchDocument.editableSession().loadLibraries())
            messages_.showWarning(noObjectLibraryText(batchDocument.session().settings.libObjectsXmlFile));
        // Set even when loading failed, so the warning appears once and the run goes on without
        // the libraries.
        librariesLoaded_ = true;
    }
    return batchDocument;
}

// The batch words this session carries out, with their help as "-help" prints it.
std::span<const BatchSession::SessionCommand> BatchSession::sessionCommands() {
    using S = BatchSession;
    // A new command needs an entry here and its member function, since both registerCommands and
    // run read this table. It is static, so the returned span stays valid. "h" and "?" have no
    // help text, which keeps them out of the printed list.
    static constexpr SessionCommand commands[] = {
        {{.id = "batch.open",
          .word = "open",
          .parameter = "<filename>",
          .help = "Open the file and reads all data",
          .inUsageText = true},
         &S::open},
        {{.id = "batch.merge",
          .word = "merge",
          .parameter = "<filename>",
          .help = "Merges the objects from the file with the currently open one",
          .inUsageText = true},
         &S::merge},
        {{.id = "batch.save", .word = "save", .help = "Saves all data back to the disk", .inUsageText = true},
         &S::save},
        {{.id = "batch.autoveg",
          .word = "autoveg",
          .help = "Detects forests and generates vegetation areas",
          .inUsageText = true},
         &S::autoVeg},
        {{.id = "batch.learnForest",
          .word = "learnForest",
          .help = "Learns the forest colours from the tile's vegetation areas and stores them in Sylva.ini"},
         &S::learnForest},
        {{.id = "batch.optimise",
          .word = "optimise",
          .help = "Splits larger veg areas into smaller ones to increase density",
          .inUsageText = true},
         &S::optimise},
        {{.id = "batch.deleteVegs",
          .word = "deleteVegs",
          .help = "Deletes all vegetation areas",
          .inUsageText = true},
         &S::deleteVegs},
        {{.id = "batch.deleteHouses",
          .word = "deleteHouses",
          .help = "Deletes all houses",
          .inUsageText = true},
         &S::deleteHouses},
        {{.id = "batch.deleteRowHouses",
          .word = "deleteRowHouses",
          .help = "Deletes all row houses",
          .inUsageText = true},
         &S::deleteRowHouses},
        {{.id = "batch.deleteLibObjects",
          .word = "deleteLibObjects",
          .help = "Deletes all library objects",
          .inUsageText = true},
         &S::deleteLibObjects},
        {{.id = "batch.compileXML",
          .word = "compileXML",
          .parameter = "<dir>",
          .help = "Compiles all xml file in the given directory",
          .inUsageText = true},
         &S::compileXml},
        {{.id = "batch.render",
          .word = "render",
          .parameter = "<file.png>",
          .help = "Paints the tile and its neighbours into a picture"},
         &S::render},
        {{.id = "batch.netsync",
          .word = "netsync",
          .help = "Synchronises the NetSync folder with the server"},
         &S::netsync},
        {{.id = "batch.importVector",
          .word = "importVector",
          .parameter = "<file>",
          .help =
              "Adds forests and houses from map data (OpenStreetMap, shapefile, GeoJSON, GeoPackage, KML)"},
         &S::importVector},
        {{.id = "batch.exportGeoJSON",
          .word = "exportGeoJSON",
          .parameter = "<file>",
          .help = "Writes every object as a polygon in WGS 84 to a GeoJSON file"},
         &S::exportGeoJson},
        {{.id = "batch.help", .word = "help", .help = "Prints this text"}, &S::help},
        {{.id = "batch.h", .word = "h"}, &S::help},
        {{.id = "batch.?", .word = "?"}, &S::help},
        {{.id = "batch.version", .word = "version", .help = "Prints the version of Sylva"}, &S::version},
    };
    return commands;
}

void BatchSession::registerCommands(CommandRegistry& registry) {
    for (const SessionCommand& command : sessionCommands())
        registry.add(command.spec);
}

// Expects the word in lower case, as the parser writes it, so "deletevegs" finds the entry
// "deleteVegs". A word that is not in the table does nothing and lets the run go on.
std::optional<int> BatchSession::run(const std::string& command, const std::string& parameter) {
    for (const SessionCommand& known : sessionCommands()) {
        if (lowerCase(known.spec.word) == command)
            return (this->*known.run)(parameter);
    }
    return std::nullopt;
}

std::optional<int> BatchSession::help(const std::string&) {
    // Flushed at once, so the text comes out ahead of whatever later commands print.
    std::cout << usageText << "\n\n" << moreCommandsText() << std::flush;
    return std::nullopt;
}

std::optional<int> BatchSession::version(const std::string&) {
    std::cout << formatMessage(batchmessages::version, {sylvaVersion()}) << '\n' << std::flush;
    return std::nullopt;
}

// A file that cannot be read (the document says why) merges nothing and ends the run, so no
// later save writes a tile that lacks the objects the user meant to add.
std::optional<int> BatchSession::merge(const std::string& path) {
    // Libraries must be loaded before the objects are read, as for -open.
    if (documentReadingObjects().mergeAgn(path))
        return std::nullopt;
    return 255;
}

// The run goes on, as the later commands may still be wanted, but it no longer succeeds.
std::optional<int> BatchSession::save(const std::string&) {
    // A later save that succeeds does not clear the flag, so one failed save is enough to fail the
    // run.
    if (!document().saveTile())
        saveFailed_ = true;
    return std::nullopt;
}

std::optional<int> BatchSession::autoVeg(const std::string&) {
    // Detection uses the bitmap of the open tile and works on its vegetation areas through edit,
    // like the other commands that change objects.
    edit([this](AutogenTile& tile) { detectForests(document().bitmap, settings().autoVeg, tile.vegAreas); });
    return std::nullopt;
}

// Learning changes what every later -autoveg detects, so the values go to Sylva.ini at once; a
// run over a folder shares one session that no tile may change, and is refused.
std::optional<int> BatchSession::learnForest(const std::string&) {
    TileDocument& tile = document();
    if (!tile.ownsSession()) {
        messages_.showError(batchmessages::learnForestShared);
        return 255;
    }
    // The tile's present vegetation areas are the example to learn from, so -learnForest has to
    // come before a -deleteVegs or -autoveg in the same line.
    const ForestLearning learned =
        learnForestDetection(tile.bitmap, tile.tile().vegAreas,
                             ForestLearningRequest{forestGridOf(settings().autoVeg), {}}, messages_);
    // Ends the run before the settings are touched, so the earlier detection values stay in force.
    if (learned.outcome != ForestLearning::Outcome::Learned)
        return 255;
    Session& session = tile.editableSession();
    // The session's settings are changed first and then written, so a later -autoveg in this run
    // already uses the new values.
    storeForestLearning(session.settings.autoVeg, learned);
    if (!session.saveSettings()) {
        messages_.showError(batchmessages::learnForestNotStored);
        return 255;
    }
    // Comes last because the text says that the values are stored, which is true only once
    // saveSettings has succeeded.
    messages_.show(
        formatMessage(batchmessages::forestLearned, {std::to_string(forestScorePercent(learned.score))}));
    return std::nullopt;
}

std::optional<int> BatchSession::optimise(const std::string&) {
    edit([this](AutogenTile& tile) { optimiseVegAreas(tile.vegAreas, settings().vegOptimise); });
    return std::nullopt;
}

std::optional<int> BatchSession::deleteVegs(const std::string&) {
    // Works on the tile in memory; the files on disk change only with a later -save.
    edit([](AutogenTile& tile) { tile.vegAreas.clear(); });
    return std::nullopt;
}

std::optional<int> BatchSession::deleteHouses(const std::string&) {
    edit([](AutogenTile& tile) { tile.houses.clear(); });
    return std::nullopt;
}

std::optional<int> BatchSession::deleteRowHouses(const std::string&) {
    edit([](AutogenTile& tile) { tile.rowHouses.clear(); });
    return std::nullopt;
}

std::optional<int> BatchSession::deleteLibObjects(const std::string&) {
    edit([](AutogenTile& tile) { tile.libObjects.clear(); });
    return std::nullopt;
}

// The one way the commands here change objects. Selection is reported along with Objects because
// clearing or replacing a list can take selected objects with it.
void BatchSession::edit(const TileDocument::TileChange& change) {
    document().edit(DocumentChange::Objects | DocumentChange::Selection, change);
}

std::optional<int> BatchSession::netsync(const std::string&) {
    NetsyncConfig config = netsyncConfigFrom(settings());
    int status = runNetsyncBatch(config, std::cout, messages_, syncedFileProblem);
    std::cout.flush();
    // Status 0 has to become an empty optional: one that holds 0 would end the run and skip the
    // commands after -netsync.
    return status == 0 ? std::nullopt : std::optional<int>(status);
}

std::optional<int> BatchSession::open(const std::string& bitmapPath) {
    TileDocument& batchDocument = documentReadingObjects();
    batchDocument.bitmapPath = bitmapPath;
    // Save targets left by an earlier -open in the same line must not receive the new tile.
    batchDocument.saveTargets.clear();
    TileBitmap picture;
    const auto read = batchDocument.readBitmap(picture);
    const bool readable = read.ok();
    // Refers into read, not into the picture, so it stays valid after the picture has been moved
    // away below.
    const std::string& why = read.reason;
    // A missing .agn is a tile without objects; the bitmap is what "open" needs.
    batchDocument.showTile(std::move(picture));
    if (!readable) {
        // The reason gets its own line only when there is one, so the message does not end in an
        // empty line.
        messages_.show(why.empty() ? formatMessage("Could not open file\n%s", {bitmapPath})
                                   : formatMessage("Could not open file\n%s\n%s", {bitmapPath, why}));
        return 255;
    }
    // A tile of a run over a folder shares the run's settings and writes none of them.
    if (batchDocument.ownsSession())
        batchDocument.editableSession().keepSettingsFile();
    return std::nullopt;
}

std::optional<int> BatchSession::render(const std::string& picturePath) {
    // The renderer is optional: a caller that passes none leaves it empty, and calling an empty
    // std::function would throw.
    if (!renderer_) {
        messages_.show("This build of Sylva has no editor, so it cannot paint tiles.");
        return 255;
    }
    // The renderer is given the messages as well, so on failure only the status is added here.
    if (!renderer_(document(), picturePath, messages_))
        return 255;
    return std::nullopt;
}

std::optional<int> BatchSession::compileXml(const std::string& folder) {
    // The folder's own custom library supplies the models to compile, as it does for an open
    // tile; the open tile keeps its own.
    TileDocument& batchDocument = document();
    // The empty part adds a closing separator, as in tileStart, to mark the path as a folder.
    const std::filesystem::path folderPath = std::filesystem::path(folder) / "";
    // A copy, so the refresh below leaves the session's own libraries as they are. This also
    // matters in a folder run, where the session is shared and must not change.
    ObjectLibrary libraries = batchDocument.session().libraries;
    libraries.refreshCustomLibrary(xmlFolderOf(folderPath, settings().xmlObjects.location));
    if (!batchDocument.compileXmlObjects(folderPath, libraries))
        return 255;
    return std::nullopt;
}

// Returns null when the module cannot be loaded. The message has then been shown already, so
// callers only return 255.
const VectorModule* BatchSession::vectorModule() {
    std::string message;
    const VectorModule* module = loadVectorModule(message);
    if (module == nullptr)
        messages_.show(message);
    return module;
}

// The area comes from the bitmap's file name alone, without its folder. The result is empty when
// no tile is open and also when the name yields no area; both cases show the same message.
std::optional<TileArea> BatchSession::openTileArea(const VectorModule& module) {
    std::optional<TileArea> area;
    if (document().isOpen())
        area = module.tileArea(document().bitmapPath.filename().string());
    if (!area)
        messages_.show(vectormessages::noTile);
    return area;
}

// A file is opened once per run, so every tile a run imports into reads the same source.
std::shared_ptr<const VectorSource> BatchSession::vectorSource(const VectorModule& module,
                                                               const std::string& path) {
    // The sources may be shared with the other tiles of a folder run, so the file is asked for
    // through them and not opened here directly.
    OpenedVectorSource opened = vectorSources_->open(module, path);
    if (!opened)
        messages_.show(module.failureText(opened.problem, opened.reason, path));
    // After a failure the caller recognises the missing source by testing the pointer; the message
    // is already out.
    return std::move(opened.value);
}

// Nothing is added unless the whole file could be read: a run that fails here leaves the tile
// as it was, and its later commands (a save) do not run.
std::optional<int> BatchSession::importVector(const std::string& path) {
    // The checks run in this order so that a missing module or tile ends the command before the
    // map file, which may be large, is opened.
    const VectorModule* module = vectorModule();
    if (module == nullptr)
        return 255;
    const std::optional<TileArea> area = openTileArea(*module);
    if (!area)
        return 255;
    const std::shared_ptr<const VectorSource> source = vectorSource(*module, path);
    if (!source)
        return 255;
    TileDocument& batchDocument = document();
    // This local name hides the settings() method, hence the "this->" here and in the call below.
    const VectorImportSettings& settings = this->settings().vectorImport;
    // The import works on constant inputs and returns its own result, so the tile has not changed
    // when the check below fails.
    const VectorImportResult imported = module->importVectorData(
        *source, *area, batchDocument.bitmap.width(), forestGridOf(this->settings().autoVeg), settings);
    if (!imported) {
        messages_.show(module->failureText(imported.problem, imported.reason, path));
        return 255;
    }
    // Houses and vegetation areas are added in a single edit, so the document sees one change.
    edit([&](AutogenTile& tile) { addImport(imported.value, tile.houses, tile.vegAreas); });
    messages_.show(module->summaryText(imported.value, path, settings));
    return std::nullopt;
}

std::optional<int> BatchSession::exportGeoJson(const std::string& path) {
    const VectorModule* module = vectorModule();
    if (module == nullptr)
        return 255;
    const std::optional<TileArea> area = openTileArea(*module);
    if (!area)
        return 255;
    // The library objects are written as polygons too, so the libraries have to be loaded before
    // the export reads them from the session.
    const TileDocument& batchDocument = documentReadingObjects();
    const VectorStatus exported = module->exportGeoJson(path, batchDocument.tile().kindLists(), *area,
                                                        batchDocument.session().libraries);
    // A failed export ends the run, so the commands after it are not carried out.
    if (!exported) {
        messages_.show(module->failureText(exported.problem, exported.reason, path));
        return 255;
    }
    return std::nullopt;
}

} // namespace sylva
