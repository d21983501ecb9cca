// Tiles for the GUI tests, written by the tests themselves: 24-bit BMPs of one colour and .agn
// files made through the tile model.
#pragma once

#include "core/document/tiledocument.h"
#include "core/model/autogentile.h"
#include "core/model/geometry.h"
#include "core/platform/atomicfile.h"
#include "core/tiles/tilename.h"
#include "fixtures/tilesetup.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace sylva::guitest {

inline void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A bottom-up 24-bit BMP of one colour; the width must keep rows a multiple of 4 bytes.
inline std::string solidBmp(int width, int height, QColor colour) {
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(width * height * 3);
    std::string bytes = "BM";
    putLittleEndian(bytes, 54 + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, pixelBytes, 4);
    for (int i = 0; i < 4; ++i) {
        putLittleEndian(bytes, 0, 4);
    }
    for (int i = 0; i < width * height; ++i) {
        bytes.push_back(static_cast<char>(colour.blue()));
        bytes.push_back(static_cast<char>(colour.green()));
        bytes.push_back(static_cast<char>(colour.red()));
    }
    return bytes;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    ASSERT_TRUE(writeFileAtomically(path, bytes).ok) << path;
}

// A house-shaped square in tile units, front edge along the top.
inline AutogenObject square(float x, float y, float side) {
    AutogenObject o;
    o.corners = {TilePoint{x, y}, TilePoint{x + side, y}, TilePoint{x + side, y + side},
                 TilePoint{x, y + side}};
    return o;
}

// The title the window system shows, with Qt's "[*]" turned into "*" or removed.
inline QString shownTitle(const QWidget& window) {
    return window.windowHandle() == nullptr ? QString() : window.windowHandle()->title();
}

inline QColor pixel(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// A folder with one tile: its bitmap, optionally an east neighbour, and an .agn of some objects.
struct TileFolder {
    static constexpr const char* name = "003321112320000";
    static constexpr int side = 64;
    static inline const QColor tileColour{0x80, 0xC0, 0xF0};
    static inline const QColor eastColour{0xFF, 0xFF, 0xFF};

    QTemporaryDir dir;
    std::filesystem::path bitmap;
    std::filesystem::path agn;

    TileFolder() {
        const std::filesystem::path folder = dir.path().toStdString();
        bitmap = folder / (std::string(name) + "su.bmp");
        agn = folder / (std::string(name) + "an.agn");
        writeBytes(bitmap, solidBmp(side, side, tileColour));
        writeBytes(folder / (neighbourName(name, 1, 0) + ".bmp"), solidBmp(side, side, eastColour));
    }

    // Writes the .agn of a tile made by `fill`.
    template <typename Fill> void writeAgn(Fill fill) {
        RecordedMessages messages;
        Session session(messages, nullptr);
        TileDocument document(session);
        test::arrange(document, fill);
        ASSERT_TRUE(document.writeTile(agn).ok()) << (messages.shown.empty() ? "" : messages.shown.front());
    }
};

} // namespace sylva::guitest
