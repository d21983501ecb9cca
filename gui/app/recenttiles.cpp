// The recent tiles list and its place in the settings.
#include "gui/app/recenttiles.h"

#include <QSettings>
#include <algorithm>

namespace sylva {

namespace {
// Keeps a list of distinct paths, newest first and cut to a size, and stores it in one settings
// group under the keys 1, 2, 3 and so on. Reading stops at the current size, so the size has to be
// set before the list is read.
const QString group = QStringLiteral("Recent file");
}

void RecentTiles::resize(int size) {
    // At least one entry stays allowed: resize(0) and resize(-3) both give 1.
    size_ = std::max(1, size);
    while (entries_.size() > size_) {
        entries_.removeLast();
    }
}

QString RecentTiles::entry(int index) const {
    return index >= 0 && index < entries_.size() ? entries_.at(index) : QString();
}

void RecentTiles::add(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    entries_.removeAll(path);
    entries_.prepend(path);
    resize(size_);
}

void RecentTiles::read(QSettings& settings) {
    entries_.clear();
    settings.beginGroup(group);
    for (int i = 1; i <= size_; ++i) {
        const QString path = settings.value(QString::number(i)).toString();
        if (!path.isEmpty() && !entries_.contains(path)) {
            entries_.append(path);
        }
    }
    settings.endGroup();
}

void RecentTiles::write(QSettings& settings) const {
    settings.beginGroup(group);
    // An empty key removes everything in the open group. Without this, a list that shrank from 5
    // entries to 3 would leave the old keys 4 and 5 behind.
    settings.remove(QString());
    for (int i = 0; i < entries_.size(); ++i) {
        settings.setValue(QString::number(i + 1), entries_.at(i));
    }
    settings.endGroup();
}

} // namespace sylva
