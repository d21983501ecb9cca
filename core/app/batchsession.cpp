#include "core/app/batchsession.h"

#include "core/app/usagetext.h"
#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/library/xmlobjectsfile.h"
#include "core/netsync/netsyncbatch.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace sylva {

BatchSession::BatchSession(Messages& messages, TileRenderer renderer)
    : messages_(messages), document_(messages, SettingsEnvironment::current()),
      renderer_(std::move(renderer)) {}

std::optional<int> BatchSession::run(const std::string& command, const std::string& parameter) {
    AutogenTile& tile = document_.tile;
    if (command == "open")
        return open(parameter);
    if (command == "merge")
        document_.mergeAgn(parameter);
    else if (command == "save")
        document_.saveTile();
    else if (command == "deletevegs")
        tile.vegAreas.clear();
    else if (command == "deletehouses")
        tile.houses.clear();
    else if (command == "deleterowhouses")
        tile.rowHouses.clear();
    else if (command == "deletelibobjects")
        tile.libObjects.clear();
    else if (command == "?" || command == "h" || command == "help")
        std::cout << usageText << std::endl;
    else if (command == "autoveg")
        detectForests(document_.bitmap, document_.settings.autoVeg, tile.vegAreas);
    else if (command == "optimise")
        optimiseVegAreas(tile.vegAreas, document_.settings.vegOptimise);
    else if (command == "render")
        return render(parameter);
    else if (command == "netsync")
        return netsync();
    else if (command == "compilexml")
        compileXml(parameter);
    return std::nullopt;
}

std::optional<int> BatchSession::netsync() {
    const NetSyncSettings& sync = document_.settings.netSync;
    NetsyncConfig config;
    config.userName = sync.name;
    config.password = sync.pass;
    config.scriptUrl = sync.script;
    config.localDirectory = sync.dir;
    config.xmlLocation = document_.settings.xmlObjects.location;
    if (const char* caFile = std::getenv("SYLVA_NETSYNC_CA_FILE"))
        config.extraCaFile = caFile;
    int status = runNetsyncBatch(config, std::cout, messages_);
    std::cout.flush();
    return status == 0 ? std::nullopt : std::optional<int>(status);
}

std::optional<int> BatchSession::open(const std::string& bitmapPath) {
    // A missing .agn is a tile without objects; the bitmap is what "open" needs.
    if (!document_.openBitmap(bitmapPath)) {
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
    if (renderer_(document_, picturePath, messages_) != 0)
        return 255;
    return std::nullopt;
}

void BatchSession::compileXml(const std::string& folder) {
    // The folder's own custom library supplies the models to compile, as it does for an open tile.
    const std::filesystem::path folderPath = std::filesystem::path(folder) / "";
    document_.libraries.refreshCustomLibrary(xmlFolderOf(folderPath, document_.settings.xmlObjects.location));
    document_.compileXmlObjects(folderPath);
}

} // namespace sylva
