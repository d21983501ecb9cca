#include "core/app/batchsession.h"

#include "core/app/usagetext.h"
#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/model/xmlobjectsfile.h"
#include "core/netsync/netsyncbatch.h"
#include "core/platform/companionfile.h"
#include "core/library/xmlcompiler.h"

#include <iostream>
#include <utility>

namespace sylva {

BatchSession::BatchSession(Messages& messages, TileRenderer renderer)
    : messages_(messages), tile_(messages, SettingsEnvironment::current()), renderer_(std::move(renderer)) {
    tile_.clearObjects();
}

std::optional<int> BatchSession::run(const std::string& command, const std::string& parameter) {
    if (command == "open")
        return open(parameter);
    if (command == "merge")
        return merge(parameter);
    if (command == "save")
        return save();
    if (command == "deletevegs")
        tile_.vegAreas.clear();
    else if (command == "deletehouses")
        tile_.houses.clear();
    else if (command == "deleterowhouses")
        tile_.rowHouses.clear();
    else if (command == "deletelibobjects")
        tile_.libObjects.clear();
    else if (command == "?" || command == "h" || command == "help")
        std::cout << usageText << std::endl;
    else if (command == "autoveg")
        detectForests(tile_, bitmap_);
    else if (command == "optimise")
        optimiseVegAreas(tile_);
    else if (command == "render")
        return render(parameter);
    else if (command == "netsync")
        return netsync();
    else if (command == "compilexml")
        compileXml(parameter);
    return std::nullopt;
}

std::optional<int> BatchSession::netsync() {
    NetsyncConfig config = netsyncConfigFrom(tile_.settings);
    int status = runNetsyncBatch(config, std::cout, messages_);
    std::cout.flush();
    return status == 0 ? std::nullopt : std::optional<int>(status);
}

std::optional<int> BatchSession::open(const std::string& bitmapPath) {
    agnPath_ = companionFile(bitmapPath, "su.bmp", "an.agn").string();
    bitmapPath_ = bitmapPath;
    tile_.clearObjects();
    // A missing .agn is a tile without objects; the bitmap is what "open" needs.
    tile_.readTile(agnPath_);
    PictureInfo info;
    if (!loadTileBitmap(bitmap_, bitmapPath, tile_.settings.flipBitmap, info)) {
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
    if (renderer_(tile_, bitmap_, bitmapPath_, picturePath, messages_) != 0)
        return 255;
    return std::nullopt;
}

void BatchSession::compileXml(const std::string& folder) {
    // The folder's own custom library supplies the models to compile, as it does for an open tile.
    const std::filesystem::path folderPath = std::filesystem::path(folder) / "";
    tile_.libraries.refreshCustomLibrary(xmlFolderOf(folderPath, tile_.settings.xmlObjects.location));
    compileXmlObjects(tile_, folderPath, tile_.settings.xmlObjects.lod);
}

std::optional<int> BatchSession::merge(const std::string& path) {
    tile_.readTile(path);
    return std::nullopt;
}

std::optional<int> BatchSession::save() {
    tile_.writeTile(agnPath_);
    return std::nullopt;
}

} // namespace sylva
