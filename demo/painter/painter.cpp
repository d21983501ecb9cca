// Paints the demo tile set: a tile bitmap and its eight neighbours, cut from one landscape and
// named by the tile-name rules, written as 24-bit BMP files into the given folder.
#include "landscape.h"

#include "core/platform/atomicfile.h"
#include "core/tiles/tilename.h"

#include <iostream>
#include <string>

namespace {

constexpr int tileSide = 256;
constexpr const char* demoTile = "00332111232";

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

bool writeTile(const std::filesystem::path& path, int east, int north) {
    const sylva::WriteResult result =
        sylva::writeFileAtomically(path, paintTile((east + 1) * tileSide, (1 - north) * tileSide));
    if (!result.ok) {
        std::cerr << "Could not write " << path.string() << ": " << result.error << "\n";
    }
    return result.ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: sylva_demo_painter <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool ok = writeTile(folder / (std::string(demoTile) + "su.bmp"), 0, 0);
    for (const sylva::NeighbourOffset offset : sylva::neighbourOffsets) {
        const std::string name = sylva::neighbourName(demoTile, offset.east, offset.north);
        ok = writeTile(folder / (name + ".bmp"), offset.east, offset.north) && ok;
    }
    return ok ? 0 : 1;
}
