// The "XML Objects" page: the scenery compiler, the level of detail up to which tile XML files
// are combined, the folder of the XML files and the two clean-up choices of a compilation.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"

#include <array>
#include <string>

namespace sylva {

class XmlObjectsPage final : public PreferencePage {
  public:
    static constexpr int highestLod = 13;
    // Item i stands for level of detail 13 - i.
    static constexpr std::array<const char*, 14> lodItems{
        "13   ( 1  tile )",          "12   ( 4  tiles )",        "11   ( 16  tiles )",
        "10   ( 64  tiles )",        "  9   ( 256  tiles )",     "  8   ( 1024  tiles )",
        "  7   ( 4096  tiles )",     "  6   ( 16384  tiles )",   "  5   ( 65536  tiles )",
        "  4   ( 262144  tiles )",   "  3   ( 1048576  tiles )", "  2   ( 4194304  tiles )",
        "  1   ( 16777216  tiles )", "  0   ( 67108864  tiles )"};
    static constexpr const char* lodExplanation =
        "This setting defines the max number of how many tile xml files will be combined\ninto one bgl "
        "file.\n(Select LOD13 to get one bgl for each tile or LOD0 to get a single bgl for all tiles)";
    static constexpr const char* locationExplanation =
        "Location for xml files relative to the folder above the texture folder:\n(Enter Texture to store "
        "files along with bmp and agn files or Scenery to keep them with the bgl files)";
    static constexpr const char* compilerFilter = "bglcomp.exe|bglcomp.exe|All Files (*.*)|*.*||";

    explicit XmlObjectsPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "XML Objects"; }
    void open() override;
    void apply() override;

    // The item of a stored level; a level outside 0 to 13 selects no item (-1).
    static int lodIndexFor(int lod);

    std::string bglcomp;
    int lodIndex = 5;
    std::string location;
    bool deleteTemp = true;
    bool deleteBgls = true;

  private:
    TileDocument& document_;
};

} // namespace sylva
