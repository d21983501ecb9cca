// Shaping ID tags once per thread.
#include "gui/view/taglabels.h"

#include "gui/view/tagwidths.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <array>
#include <map>
#include <tuple>

namespace sylva {

namespace {

// Far more names than a tile shows; past it the labels are shaped again rather than the memory
// growing without end (a label holds its glyphs nine times).
constexpr std::size_t mostLabelsKept = 4096;

// The eight outline copies go to the painter as one run: the same glyphs blended onto the same
// pixels in the same order as eight draws, at the cost of one. (An image of the finished label
// would blend once where the copies blend nine times, and round differently.)
constexpr std::array<QPoint, 8> outlineSteps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

QGlyphRun shifted(const QGlyphRun& run, QPointF step) {
    QGlyphRun copy = run;
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) {
        position += step;
    }
    copy.setPositions(positions);
    copy.setBoundingRect(run.boundingRect().translated(step));
    return copy;
}

QList<QGlyphRun> outlineRuns(const QList<QGlyphRun>& runs) {
    QList<QGlyphRun> outline;
    if (runs.size() != 1) {
        // Glyphs of several fonts: one run per font and direction keeps the order of the draws.
        for (const QPoint step : outlineSteps) {
            for (const QGlyphRun& run : runs) {
                outline << shifted(run, step);
            }
        }
        return outline;
    }
    const QGlyphRun& run = runs.front();
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(run.glyphIndexes().size() * qsizetype(outlineSteps.size()));
    positions.reserve(indexes.capacity());
    for (const QPoint step : outlineSteps) {
        indexes << run.glyphIndexes();
        for (const QPointF& position : run.positions()) {
            positions << position + step;
        }
    }
    QGlyphRun merged = run;
    merged.setGlyphIndexes(indexes);
    merged.setPositions(positions);
    merged.setBoundingRect(run.boundingRect().adjusted(-1, -1, 1, 1));
    return {merged};
}

TagLabel shapeTag(const QPainter& painter, const std::string& name) {
    const QString text = QString::fromStdString(name);
    QTextLayout layout(text, painter.font(), painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return {tagTextWidth(painter.fontMetrics(), name), line.ascent(), outlineRuns(runs), runs};
}

// The font's key and the device's resolution.
using LabelsKey = std::tuple<QString, int, int>;

} // namespace

const TagLabel& TagLabels::of(const QPainter& painter, const std::string& text) {
    if (const auto found = labels_.find(text); found != labels_.end()) {
        return found->second;
    }
    if (labels_.size() >= mostLabelsKept) {
        labels_.clear();
    }
    return labels_.emplace(text, shapeTag(painter, text)).first->second;
}

TagLabels& tagLabels(const QPainter& painter) {
    thread_local std::map<LabelsKey, TagLabels> labelsByFont;
    const QPaintDevice* device = painter.device();
    return labelsByFont[LabelsKey{painter.font().key(), device->logicalDpiX(), device->logicalDpiY()}];
}

} // namespace sylva
