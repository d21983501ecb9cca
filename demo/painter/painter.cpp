// Paints the demo tile set: a tile bitmap and its eight neighbours, cut from one landscape and
// named by the tile-name rules, written as 24-bit BMP files into the given folder, with the
// centre tile's buildings and XML objects.
#include "demoobjects.h"
#include "landscape.h"

#include "core/platform/atomicfile.h"
#include "core/tiles/tilename.h"

#include <iostream>
#include <string>

namespace {

constexpr int tileSide = 256;
// Near Aarau, on the Swiss plateau.
constexpr const char* demoTile = "011223200300303";

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

// The tile whose north-west pixel lies at (left, top) of the landscape, bottom row first.
std::string paintTile(int left, int top) {
    const std::size_t pixelBytes = static_cast<std::size_t>(tileSide) * tileSide * 3;
    std::string bmp(54 + pixelBytes, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    put32(bmp, 10, 54);
    put32(bmp, 14, 40);
    put32(bmp, 18, tileSide);
    put32(bmp, 22, tileSide);
    bmp[26] = 1;
    bmp[28] = 24;
    put32(bmp, 34, static_cast<std::uint32_t>(pixelBytes));
    std::size_t at = 54;
    for (int row = tileSide - 1; row >= 0; --row) {
        for (int column = 0; column < tileSide; ++column) {
            const sylva::demo::Colour colour = sylva::demo::landscapeAt(left + column, top + row);
            bmp[at++] = static_cast<char>(colour.blue);
            bmp[at++] = static_cast<char>(colour.green);
            bmp[at++] = static_cast<char>(colour.red);
        }
    }
    return bmp;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    const sylva::WriteStatus result = sylva::writeFileAtomically(path, bytes);
    if (!result.ok()) {
        std::cerr << "Could not write " << path.string() << ": " << result.reason << "\n";
    }
    return result.ok();
}

bool writeTile(const std::filesystem::path& path, int east, int north) {
    return writeFile(path, paintTile((east + 1) * tileSide, (1 - north) * tileSide));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: sylva_demo_painter <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string tile = demoTile;
    bool ok = writeTile(folder / (tile + "su.bmp"), 0, 0);
    ok = writeFile(folder / (tile + "an.agn"), sylva::demo::demoAgnBytes(tileSide, tileSide, tileSide)) && ok;
    ok = writeFile(folder / (tile + "xm.xml"), sylva::demo::demoXmlObjectsText(tile)) && ok;
    for (const sylva::NeighbourOffset offset : sylva::neighbourOffsets) {
        const std::string name = sylva::neighbourName(demoTile, offset.east, offset.north);
        ok = writeTile(folder / (name + ".bmp"), offset.east, offset.north) && ok;
    }
    return ok ? 0 : 1;
}
