// How wide an ID tag's text is. Measuring a text shapes it, and a paint in bands measures each tag
// in every band it may reach and again to centre it, so each thread keeps the widths it has
// measured: no lock, and nothing of Qt's held past the thread's end.
#pragma once

#include <QFontMetrics>
#include <string>

namespace sylva {

// `metrics` are of the ID tag font; only their resolution tells one set from another.
int tagTextWidth(const QFontMetrics& metrics, const std::string& text);

} // namespace sylva
