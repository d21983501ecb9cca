// The batch tile and the commands of the batch command line that act on it.
#pragma once

#include "core/app/batchcommandline.h"
#include "core/app/tilerenderer.h"
#include "core/document/tiledocument.h"
#include "core/platform/messages.h"

#include <string>

namespace sylva {

class BatchSession final : public BatchCommands {
  public:
    explicit BatchSession(Messages& messages, TileRenderer renderer = {});

    std::optional<int> run(const std::string& command, const std::string& parameter) override;

    const TileDocument& document() const { return document_; }
    const AutogenTile& tile() const { return document_.tile; }

  private:
    std::optional<int> open(const std::string& bitmapPath);
    std::optional<int> netsync();
    void compileXml(const std::string& folder);
    std::optional<int> render(const std::string& picturePath);

    Messages& messages_;
    TileDocument document_;
    TileRenderer renderer_;
};

} // namespace sylva
