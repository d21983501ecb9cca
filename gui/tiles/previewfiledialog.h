// The file dialog of "Open...": beside the file list it shows the tile under the cursor, its
// bitmap with the objects of its .agn file drawn by the view's own painter, and the number of
// objects of each kind.
#pragma once

#include "core/document/tiledocument.h"
#include "core/tiles/tilebitmap.h"

#include <QFileDialog>
#include <QImage>

class QCheckBox;
class QLabel;

namespace sylva {

class PreviewFrame : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewFrame(const AutogenTile& objects, QWidget* parent = nullptr);

    void setPicture(QImage picture, int width, int height);
    void setPreview(bool on);
    void setShowObjects(bool on);
    bool preview() const { return preview_; }

    QSize sizeHint() const override { return {256, 256}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const AutogenTile& objects_;
    QImage picture_;
    int width_ = 256;
    int height_ = 256;
    bool preview_ = true;
    bool showObjects_ = true;
};

class PreviewFileDialog : public QFileDialog {
    Q_OBJECT
  public:
    PreviewFileDialog(const QString& startFolder, QWidget* parent = nullptr);

    // Previews the tile a file stands for; a picture that cannot be read keeps the old preview.
    void showPreviewOf(const QString& path);

    QCheckBox* previewBox() const { return previewBox_; }
    QCheckBox* objectsBox() const { return objectsBox_; }
    PreviewFrame* frame() const { return frame_; }
    // Houses, row houses, library objects, total buildings, vegetation areas, total objects.
    QString countText(int index) const;

  private:
    void showCounts();

    // Reads the tile under the cursor the way an opened tile is read, quietly, with built-in
    // settings of its own.
    Session previewSession_;
    TileDocument preview_;
    QCheckBox* previewBox_;
    QCheckBox* objectsBox_;
    PreviewFrame* frame_;
    std::array<QLabel*, 6> counts_{};
};

} // namespace sylva
