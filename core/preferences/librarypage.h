// The "Library objects" page: the path of the simulator's autogen object library.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"

#include <filesystem>
#include <string>

namespace sylva {

class LibraryPage final : public PreferencePage {
  public:
    static constexpr const char* libraryFilter = "XML files(*.xml)|*.xml||";

    // The XML folder of the open tile, whose custom library belongs to the class list; empty
    // without a tile.
    LibraryPage(TileDocument& document, std::filesystem::path xmlFolder)
        : document_(document), xmlFolder_(std::move(xmlFolder)) {}

    static constexpr const char* pageTitle = "Library objects";

    std::string title() const override { return pageTitle; }
    void open() override { path = document_.session().settings.libObjectsXmlFile; }
    // On every OK, also with the path unchanged: the libraries are read again (a library that
    // cannot be opened is reported and the classes stay) and the placed library objects take
    // their names from them.
    void apply() override;

    std::string path;

  private:
    TileDocument& document_;
    std::filesystem::path xmlFolder_;
};

} // namespace sylva
