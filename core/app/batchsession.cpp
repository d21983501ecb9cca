#include "core/app/batchsession.h"

#include "core/app/usagetext.h"
#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/library/xmlobjectsfile.h"
#include "core/netsync/netsyncbatch.h"
#include "core/vector/geojsonexport.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectormessages.h"

#include <iostream>
#include <utility>

namespace sylva {

BatchSession::BatchSession(Messages& messages, TileRenderer renderer, const TileStart* start)
    : messages_(messages), start_(start), renderer_(std::move(renderer)),
      vectorSources_(start != nullptr && start->vectorSources ? start->vectorSources
                                                              : std::make_shared<VectorSources>()) {}

TileDocument& BatchSession::document() {
    if (document_)
        return *document_;
    if (start_ == nullptr) {
        session_.emplace(messages_, SettingsEnvironment::current());
        document_.emplace(*session_);
        return *document_;
    }
    // Tiles worked on at once share one session, which none of them may change.
    document_.emplace(*start_->session, messages_);
    document_->loadsNeighbours = start_->readsNeighbours;
    librariesLoaded_ = true;
    return *document_;
}

TileStart BatchSession::tileStart(const std::filesystem::path& folder) {
    TileDocument& loaded = documentReadingObjects();
    Session& session = loaded.editableSession();
    session.libraries.refreshCustomLibrary(xmlFolderOf(folder / "", session.settings.xmlObjects.location));
    TileStart start;
    start.session = &session;
    start.vectorSources = vectorSources_;
    return start;
}

TileDocument& BatchSession::documentReadingObjects() {
    TileDocument& batchDocument = document();
    if (!librariesLoaded_) {
        // The same classes and objects as the editor has, so XML objects keep their names and
        // sizes through a batch save and a picture labels them as the editor does.
        if (!batchDocument.editableSession().loadLibraries())
            messages_.show(noObjectLibraryText(batchDocument.session().settings.libObjectsXmlFile));
        librariesLoaded_ = true;
    }
    return batchDocument;
}

std::optional<int> BatchSession::run(const std::string& command, const std::string& parameter) {
    if (command == "?" || command == "h" || command == "help") {
        std::cout << usageText << "\n\n" << moreCommandsText << std::flush;
        return std::nullopt;
    }
    if (command == "open")
        return open(parameter);
    // A file that cannot be read merges nothing, as a tile without an .agn opens empty.
    if (command == "merge") {
        static_cast<void>(documentReadingObjects().mergeAgn(parameter));
    } else if (command == "save") {
        // The run goes on, as the later commands may still be wanted, but it no longer succeeds.
        if (!document().saveTile())
            saveFailed_ = true;
    } else if (command == "deletevegs")
        document().tile.vegAreas.clear();
    else if (command == "deletehouses")
        document().tile.houses.clear();
    else if (command == "deleterowhouses")
        document().tile.rowHouses.clear();
    else if (command == "deletelibobjects")
        document().tile.libObjects.clear();
    else if (command == "autoveg")
        detectForests(document().bitmap, settings().autoVeg, document().tile.vegAreas);
    else if (command == "optimise")
        optimiseVegAreas(document().tile.vegAreas, settings().vegOptimise);
    else if (command == "render")
        return render(parameter);
    else if (command == "netsync")
        return netsync();
    else if (command == "compilexml")
        compileXml(parameter);
    else if (command == "importvector")
        return importVector(parameter);
    else if (command == "exportgeojson")
        return exportGeoJson(parameter);
    return std::nullopt;
}

std::optional<int> BatchSession::netsync() {
    NetsyncConfig config = netsyncConfigFrom(settings());
    int status = runNetsyncBatch(config, std::cout, messages_);
    std::cout.flush();
    return status == 0 ? std::nullopt : std::optional<int>(status);
}

std::optional<int> BatchSession::open(const std::string& bitmapPath) {
    TileDocument& batchDocument = documentReadingObjects();
    batchDocument.bitmapPath = bitmapPath;
    batchDocument.saveTargets.clear();
    TileBitmap picture;
    std::string why;
    const bool readable = batchDocument.readBitmap(picture, why);
    // A missing .agn is a tile without objects; the bitmap is what "open" needs.
    batchDocument.showTile(std::move(picture));
    if (!readable) {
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
    if (!renderer_) {
        messages_.show("This build of Sylva has no editor, so it cannot paint tiles.");
        return 255;
    }
    if (renderer_(document(), picturePath, messages_) != 0)
        return 255;
    return std::nullopt;
}

void BatchSession::compileXml(const std::string& folder) {
    // The folder's own custom library supplies the models to compile, as it does for an open
    // tile; the open tile keeps its own.
    TileDocument& batchDocument = document();
    const std::filesystem::path folderPath = std::filesystem::path(folder) / "";
    ObjectLibrary libraries = batchDocument.session().libraries;
    libraries.refreshCustomLibrary(xmlFolderOf(folderPath, settings().xmlObjects.location));
    batchDocument.compileXmlObjects(folderPath, libraries);
}

std::optional<TileArea> BatchSession::openTileArea() {
    std::optional<TileArea> area;
    if (document().isOpen())
        area = TileArea::ofTileName(document().bitmapPath.filename().string());
    if (!area)
        messages_.show(vectormessages::noTile);
    return area;
}

// A file is opened once per run, so every tile a run imports into reads the same source.
std::shared_ptr<const VectorSource> BatchSession::vectorSource(const std::string& path) {
    VectorFailure failure;
    std::shared_ptr<const VectorSource> source = vectorSources_->open(path, failure);
    if (!source)
        messages_.show(vectormessages::failureText(failure, path));
    return source;
}

// Nothing is added unless the whole file could be read: a run that fails here leaves the tile
// as it was, and its later commands (a save) do not run.
std::optional<int> BatchSession::importVector(const std::string& path) {
    const std::optional<TileArea> area = openTileArea();
    if (!area)
        return 255;
    const std::shared_ptr<const VectorSource> source = vectorSource(path);
    if (!source)
        return 255;
    TileDocument& batchDocument = document();
    const VectorImportSettings& settings = this->settings().vectorImport;
    const VectorImportOutcome outcome = importVectorData(*source, *area, batchDocument.bitmap.width(),
                                                         forestGridOf(this->settings().autoVeg), settings);
    if (!outcome.failure.ok()) {
        messages_.show(vectormessages::failureText(outcome.failure, path));
        return 255;
    }
    addImport(outcome.import, batchDocument.tile.houses, batchDocument.tile.vegAreas);
    messages_.show(vectormessages::summaryText(outcome.import, path, settings));
    return std::nullopt;
}

std::optional<int> BatchSession::exportGeoJson(const std::string& path) {
    const std::optional<TileArea> area = openTileArea();
    if (!area)
        return 255;
    const TileDocument& batchDocument = documentReadingObjects();
    const VectorFailure failure =
        sylva::exportGeoJson(path, batchDocument.tile.kindLists(), *area, batchDocument.session().libraries);
    if (!failure.ok()) {
        messages_.show(vectormessages::failureText(failure, path));
        return 255;
    }
    return std::nullopt;
}

} // namespace sylva
