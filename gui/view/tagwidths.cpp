// A per-thread cache of tag text widths.
#include "gui/view/tagwidths.h"

#include <map>
#include <unordered_map>

namespace sylva {

namespace {

// Far more names than a tile carries; past it the cache starts again rather than grow without end.
constexpr std::size_t mostWidthsKept = 65536;

} // namespace

int tagTextWidth(const QFontMetrics& metrics, const std::string& text) {
    thread_local std::map<qreal, std::unordered_map<std::string, int>> widthsByDpi;
    auto& widths = widthsByDpi[metrics.fontDpi()];
    if (const auto found = widths.find(text); found != widths.end()) {
        return found->second;
    }
    if (widths.size() >= mostWidthsKept) {
        widths.clear();
    }
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    widths.emplace(text, width);
    return width;
}

} // namespace sylva
