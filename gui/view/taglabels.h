// The shaped text of ID tags. A tag is its text drawn in the outline colour one pixel aside in
// each of eight directions, then in white on top. Shaping a text costs more than drawing it, and a
// tile shows the same names paint after paint, so each thread keeps the labels it has shaped: no
// lock, and the glyph runs stay with the thread whose font engines made them.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <string>
#include <unordered_map>

class QPainter;

namespace sylva {

struct TagLabel {
    int width = 0;
    // The runs hold the glyphs drawText would draw, positioned from the text's baseline origin.
    qreal baseline = 0;
    // The eight outline copies in drawing order, as few runs as keep that order.
    QList<QGlyphRun> outline;
    QList<QGlyphRun> text;
};

// The labels one thread has shaped in one font at one resolution.
class TagLabels {
  public:
    // The label of `text` in the painter's font on its device; the reference holds until the next
    // call.
    const TagLabel& of(const QPainter& painter, const std::string& text);

  private:
    std::unordered_map<std::string, TagLabel> labels_;
};

// The labels this thread has shaped in the painter's font on its device.
TagLabels& tagLabels(const QPainter& painter);

} // namespace sylva
