#include "core/app/batchsession.h"

#include "core/app/usagetext.h"
#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/library/xmlcompiler.h"
#include "core/model/xmlobjectsfile.h"
#include "core/netsync/netsyncbatch.h"
#include "core/platform/companionfile.h"
#include "core/vector/geojsonexport.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectormessages.h"

#include <iostream>
#include <utility>

namespace sylva {

BatchSession::BatchSession(Messages& messages, TileRenderer renderer)
    : messages_(messages), renderer_(std::move(renderer)) {}

AutogenTile& BatchSession::tile() {
    if (!tile_) {
        tile_.emplace(messages_, SettingsEnvironment::current());
        tile_->clearObjects();
    }
    return *tile_;
}

AutogenTile& BatchSession::tileReadingObjects() {
    AutogenTile& batchTile = tile();
    if (!librariesLoaded_) {
        // The same classes and objects as the editor has, so XML objects keep their names and
        // sizes through a batch save and a picture labels them as the editor does.
        batchTile.loadLibraries();
        librariesLoaded_ = true;
    }
    return batchTile;
}

std::optional<int> BatchSession::run(const std::string& command, const std::string& parameter) {
    if (command == "?" || command == "h" || command == "help") {
        std::cout << usageText << "\n\n" << moreCommandsText << std::flush;
        return std::nullopt;
    }
    if (command == "open")
        return open(parameter);
    if (command == "merge")
        return merge(parameter);
    if (command == "save")
        return save();
    if (command == "deletevegs")
        tile().vegAreas.clear();
    else if (command == "deletehouses")
        tile().houses.clear();
    else if (command == "deleterowhouses")
        tile().rowHouses.clear();
    else if (command == "deletelibobjects")
        tile().libObjects.clear();
    else if (command == "autoveg")
        detectForests(tile(), bitmap_);
    else if (command == "optimise")
        optimiseVegAreas(tile());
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
    NetsyncConfig config = netsyncConfigFrom(tile().settings);
    int status = runNetsyncBatch(config, std::cout, messages_);
    std::cout.flush();
    return status == 0 ? std::nullopt : std::optional<int>(status);
}

std::optional<int> BatchSession::open(const std::string& bitmapPath) {
    agnPath_ = companionFile(bitmapPath, "su.bmp", "an.agn").string();
    bitmapPath_ = bitmapPath;
    // A missing .agn is a tile without objects; the bitmap is what "open" needs.
    tileReadingObjects().openTile(agnPath_);
    PictureInfo info;
    if (!loadTileBitmap(bitmap_, bitmapPath, tile().settings.flipBitmap, info)) {
        messages_.show(formatMessage("Could not open file\n%s", {bitmapPath}));
        return 255;
    }
    return std::nullopt;
}

std::optional<int> BatchSession::render(const std::string& picturePath) {
    if (!renderer_) {
        messages_.show("This build of Sylva has no editor, so it cannot paint tiles.");
        return 255;
    }
    if (renderer_(tile(), bitmap_, bitmapPath_, picturePath, messages_) != 0)
        return 255;
    return std::nullopt;
}

void BatchSession::compileXml(const std::string& folder) {
    // The folder's own custom library supplies the models to compile, as it does for an open tile.
    const std::filesystem::path folderPath = std::filesystem::path(folder) / "";
    tile().libraries.refreshCustomLibrary(xmlFolderOf(folderPath, tile().settings.xmlObjects.location));
    compileXmlObjects(tile(), folderPath, tile().settings.xmlObjects.lod);
}

std::optional<int> BatchSession::merge(const std::string& path) {
    tileReadingObjects().readTile(path);
    return std::nullopt;
}

// The run goes on, as the later commands may still be wanted, but it no longer succeeds.
std::optional<int> BatchSession::save() {
    if (tile().writeTile(agnPath_) != 0)
        saveFailed_ = true;
    return std::nullopt;
}

std::optional<TileArea> BatchSession::openTileArea() {
    std::optional<TileArea> area;
    if (!agnPath_.empty())
        area = TileArea::ofTileName(std::filesystem::path(bitmapPath_).filename().string());
    if (!area)
        messages_.show(vectormessages::noTile);
    return area;
}

// A file is opened once per run, so every tile a run imports into reads the same source.
const VectorSource* BatchSession::vectorSource(const std::string& path) {
    auto known = vectorSources_.find(path);
    if (known != vectorSources_.end())
        return known->second.get();
    VectorFailure failure;
    std::unique_ptr<VectorSource> source = VectorSource::open(path, failure);
    if (!source) {
        messages_.show(vectormessages::failureText(failure, path));
        return nullptr;
    }
    return vectorSources_.emplace(path, std::move(source)).first->second.get();
}

// Nothing is added unless the whole file could be read: a run that fails here leaves the tile
// as it was, and its later commands (a save) do not run.
std::optional<int> BatchSession::importVector(const std::string& path) {
    const std::optional<TileArea> area = openTileArea();
    if (!area)
        return 255;
    const VectorSource* source = vectorSource(path);
    if (source == nullptr)
        return 255;
    AutogenTile& batchTile = tile();
    const VectorImportSettings& settings = batchTile.settings.vectorImport;
    const VectorImportOutcome outcome =
        importVectorData(*source, *area, bitmap_.width(), forestGridOf(batchTile.settings.autoVeg), settings);
    if (!outcome.failure.ok()) {
        messages_.show(vectormessages::failureText(outcome.failure, path));
        return 255;
    }
    addImport(outcome.import, batchTile.houses, batchTile.vegAreas);
    messages_.show(vectormessages::summaryText(outcome.import, path, settings));
    return std::nullopt;
}

std::optional<int> BatchSession::exportGeoJson(const std::string& path) {
    const std::optional<TileArea> area = openTileArea();
    if (!area)
        return 255;
    const AutogenTile& batchTile = tileReadingObjects();
    const VectorFailure failure =
        sylva::exportGeoJson(path, batchTile.kindLists(), *area, batchTile.libraries);
    if (!failure.ok()) {
        messages_.show(vectormessages::failureText(failure, path));
        return 255;
    }
    return std::nullopt;
}

} // namespace sylva
