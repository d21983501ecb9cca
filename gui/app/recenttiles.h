// The recent tiles: the bitmaps opened last, newest first, kept in the application's settings
// between runs.
#pragma once

#include <QStringList>

class QSettings;

namespace sylva {

class RecentTiles {
  public:
    explicit RecentTiles(int size = 10) : size_(size) {}

    int size() const { return size_; }
    // Changes the number of entries, dropping the oldest ones beyond it.
    void resize(int size);
    const QStringList& entries() const { return entries_; }
    // The entry of an index, or an empty text.
    QString entry(int index) const;
    // Puts a path first; an earlier entry of the same path moves up instead of repeating.
    void add(const QString& path);

    void read(QSettings& settings);
    void write(QSettings& settings) const;

  private:
    int size_;
    QStringList entries_;
};

} // namespace sylva
