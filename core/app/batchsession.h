// The batch tile and the commands of the batch command line that act on it.
#pragma once

#include "core/app/batchcommandline.h"
#include "core/app/tilerenderer.h"
#include "core/document/tiledocument.h"
#include "core/platform/messages.h"
#include "core/vector/tilearea.h"
#include "core/vector/vectorsources.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sylva {

// What every tile of a run over a folder starts from, read once before the first: the session
// (settings of Sylva.ini, the autogen parameters they give a new tile, the libraries with the
// folder's custom library), which the tiles share and only read; and whether its commands
// paint it, which needs the neighbours read with it.
struct TileStart {
    const Session* session = nullptr;
    bool readsNeighbours = true;
    // The map data files the run has opened, shared by every tile.
    std::shared_ptr<VectorSources> vectorSources;
};

class BatchSession final : public BatchCommands {
  public:
    // With a tile start the commands never read or write Sylva.ini or a library themselves:
    // they read the session of `start`, which must outlive them.
    explicit BatchSession(Messages& messages, TileRenderer renderer = {}, const TileStart* start = nullptr);

    // Reads Sylva.ini and the libraries, when that has not happened yet, and the custom library
    // of the folder the tiles lie in; gives what a tile of a run over that folder starts from.
    TileStart tileStart(const std::filesystem::path& folder);

    // Adds the words this session carries out, with their parameters and help lines.
    static void registerCommands(CommandRegistry& registry);

    std::optional<int> run(const std::string& command, const std::string& parameter) override;
    int finalStatus() const override { return saveFailed_ ? 255 : 0; }

  private:
    struct SessionCommand {
        CommandSpec spec;
        std::optional<int> (BatchSession::*run)(const std::string& parameter);
    };
    static std::span<const SessionCommand> sessionCommands();

    // The batch document, made on first use: only the commands that work on a tile read
    // Sylva.ini (and write it back) and load the libraries, so "-help" leaves the folder as it was.
    TileDocument& document();
    // The batch document with the libraries loaded, for the commands that read objects: only
    // they need the names and sizes, so only they report a library that cannot be found.
    TileDocument& documentReadingObjects();
    // What the commands read of the session, whether it is their own or shared.
    const Settings& settings() { return document().session().settings; }
    // A command's change of the tile, made as the editor makes it.
    void edit(const TileDocument::TileChange& change);
    std::optional<int> open(const std::string& bitmapPath);
    std::optional<int> merge(const std::string& path);
    std::optional<int> save(const std::string&);
    std::optional<int> autoVeg(const std::string&);
    std::optional<int> learnForest(const std::string&);
    std::optional<int> optimise(const std::string&);
    std::optional<int> deleteVegs(const std::string&);
    std::optional<int> deleteHouses(const std::string&);
    std::optional<int> deleteRowHouses(const std::string&);
    std::optional<int> deleteLibObjects(const std::string&);
    std::optional<int> help(const std::string&);
    std::optional<int> version(const std::string&);
    std::optional<int> netsync(const std::string&);
    std::optional<int> compileXml(const std::string& folder);
    std::optional<int> render(const std::string& picturePath);
    // The area of the open tile; none (reported) before a tile is open.
    // The map data module, loaded by the first command that needs it; null (said) when it
    // cannot be loaded.
    const VectorModule* vectorModule();
    std::optional<TileArea> openTileArea(const VectorModule& module);
    // The source of a map data file, opened once per run; null (reported) when it cannot be.
    std::shared_ptr<const VectorSource> vectorSource(const VectorModule& module, const std::string& path);
    std::optional<int> importVector(const std::string& path);
    std::optional<int> exportGeoJson(const std::string& path);

    Messages& messages_;
    const TileStart* start_;
    // The session of a run without a tile start, read on first use.
    std::optional<Session> session_;
    std::optional<TileDocument> document_;
    TileRenderer renderer_;
    std::shared_ptr<VectorSources> vectorSources_;
    bool librariesLoaded_ = false;
    bool saveFailed_ = false;
};

} // namespace sylva
