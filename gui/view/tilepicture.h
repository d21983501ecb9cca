// A headless picture of a tile: the tile with its eight neighbours and its objects, painted at
// zoom 1 by the view's own drawing code into a PNG file. Runs without a display.
#pragma once

#include "core/app/tilerenderer.h"
#include "core/document/tiledocument.h"
#include "core/platform/messages.h"

#include <QImage>
#include <filesystem>
#include <memory>

namespace sylva {

struct TilePictureInput {
    // The tile, its bitmap and neighbours; its settings give the colours.
    const TileDocument* document = nullptr;
    bool showIdTags = true;
};

// The picture: three bitmap widths a side, the tile in the middle square. A null image when no
// bitmap is loaded.
QImage paintTilePicture(const TilePictureInput& input);

// The application pictures need for their fonts, made on the calling thread (which must be the
// main one) when none runs yet: an offscreen QGuiApplication, needing no display, kept while the
// holder lives. While it does, pictures may be painted on any thread.
std::shared_ptr<void> pictureApplication();

// Paints the picture and writes it as a PNG file (atomically). Makes the picture application
// for the call when none runs. A failure is shown before it returns.
RenderStatus writeTilePicture(const TilePictureInput& input, const std::filesystem::path& pngPath,
                              Messages& messages);

} // namespace sylva
