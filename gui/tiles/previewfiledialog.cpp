// The preview beside the open dialog's file list.
#include "gui/tiles/previewfiledialog.h"

#include "core/document/tiledocument.h"
#include "core/platform/companionfile.h"
#include "core/platform/fileignoringcase.h"
#include "gui/view/bitmapimage.h"
#include "gui/view/tilepainter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace sylva {

namespace {

// A preview reads whatever file the cursor passes; its damage is no news worth a message box.
class QuietMessages final : public Messages {
  public:
    void show(std::string_view) override {}
    // Nobody is asked: a question gets no for an answer, a save prompt Cancel.
    bool askYesNo(std::string_view) override { return false; }
    SaveChoice askSave(std::string_view) override { return SaveChoice::Cancel; }
};

// A function-local static, built on the first call and alive until the program ends, so it
// outlasts each dialog whose session is given it.
Messages& quietMessages() {
    static QuietMessages quiet;
    return quiet;
}

} // namespace

// The tile is held by reference, not copied: each paint draws the objects it holds at that moment,
// so it must still exist whenever the frame paints.
PreviewFrame::PreviewFrame(const AutogenTile& objects, QWidget* parent) : QWidget(parent), objects_(objects) {
    setObjectName(QStringLiteral("previewFrame"));
    setFixedSize(256, 256);
}

// The frame is not told when the tile's objects change, so this update() is also what brings newly
// read objects to the screen. Call it after the tile has been filled.
void PreviewFrame::setPicture(QImage picture, int width, int height) {
    picture_ = std::move(picture);
    width_ = width;
    height_ = height;
    update();
}

void PreviewFrame::setPreview(bool on) {
    preview_ = on;
    update();
}

void PreviewFrame::setShowObjects(bool on) {
    showObjects_ = on;
    update();
}

// With the preview off, the frame is a plain background crossed by its two diagonals; the picture
// is kept and comes back when the preview is switched on.
void PreviewFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!preview_) {
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().windowText().color());
        painter.drawLine(rect().topLeft(), rect().bottomRight());
        painter.drawLine(rect().topRight(), rect().bottomLeft());
        return;
    }
    // The geometry is made anew for each paint and fitted to the frame, so no zoom or scroll
    // position carries over from one file to the next.
    ViewGeometry geometry;
    geometry.setImageSize(width_, height_);
    geometry.setClientSize(width(), height());
    geometry.zoomFit();
    TileScene scene;
    scene.geometry = &geometry;
    scene.tile = picture_;
    // The scene keeps only a pointer to these lists, so they are declared outside the condition to
    // live until paintTileScene() is done.
    const ConstKindLists lists = objects_.kindLists();
    if (showObjects_) {
        scene.objects = &lists;
    }
    scene.colours = ViewColours::fromSettings(Settings{});
    paintTileScene(painter, size(), scene);
}

// The members build on each other in the order the header declares them: the session first, then
// the document that uses it, then the frame that refers to the document's tile. Reordering the
// declarations would hand out references to objects not yet built.
PreviewFileDialog::PreviewFileDialog(const QString& startFolder, QWidget* parent)
    : QFileDialog(parent, QStringLiteral("Open"), startFolder), previewSession_(quietMessages(), nullptr),
      preview_(previewSession_), previewBox_(new QCheckBox(QStringLiteral("&Preview"), this)),
      objectsBox_(new QCheckBox(QStringLiteral("Show &AGN"), this)),
      frame_(new PreviewFrame(preview_.tile(), this)) {
    setObjectName(QStringLiteral("previewFileDialog"));
    // Qt's own dialog, so the preview can sit beside the file list on every desktop.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters({QStringLiteral("Bmp files(*.bmp *.BMP)"), QStringLiteral("Agn files(*.agn *.AGN)")});
    // Both boxes are checked before their signals are connected, so the frame hears nothing of it;
    // its own flags start as true and agree with them.
    previewBox_->setChecked(true);
    objectsBox_->setChecked(true);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(previewBox_);
    sideLayout->addWidget(objectsBox_);
    sideLayout->addWidget(frame_, 0, Qt::AlignHCenter);
    auto* countsLayout = new QFormLayout;
    const char* labels[] = {
        "Houses:", "Row Houses:", "Lib Objects:", "Total Buildings:", "Veg Areas:", "Total Objects:"};
    // The labels stand in the same order as the values in showCounts(), and both must have as many
    // entries as counts_.
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        counts_[i] = new QLabel(QStringLiteral("0"), side);
        counts_[i]->setObjectName(QStringLiteral("count%1").arg(i));
        countsLayout->addRow(QString::fromLatin1(labels[i]), counts_[i]);
    }
    sideLayout->addLayout(countsLayout);
    sideLayout->addStretch(1);
    // The panel takes a new column past the last one and spans all rows: in a grid of 3 columns
    // and 4 rows it goes to column 3, rows 0 to 3.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
    }

    resize(960, 560);
    connect(this, &QFileDialog::currentChanged, this, &PreviewFileDialog::showPreviewOf);
    // Switching the preview on again shows the last picture read. Files passed meanwhile were
    // skipped by showPreviewOf(), and nothing is read here.
    connect(previewBox_, &QCheckBox::toggled, this, [this](bool on) {
        frame_->setPreview(on);
        objectsBox_->setEnabled(on);
    });
    connect(objectsBox_, &QCheckBox::toggled, frame_, &PreviewFrame::setShowObjects);
}

void PreviewFileDialog::showPreviewOf(const QString& path) {
    if (!frame_->preview() || path.isEmpty()) {
        return;
    }
    const std::filesystem::path bitmapPath = TileDocument::bitmapForChosenFile(path.toStdString());
    TileBitmap bitmap;
    PictureInfo info;
    // The picture is loaded into locals first, so a failure returns before the tile, the frame or
    // the counts have changed.
    if (!loadTileBitmap(bitmap, bitmapPath, false, info)) {
        return;
    }
    const std::filesystem::path agn = existingPathIgnoringCase(companionFile(bitmapPath, "su.bmp", "an.agn"));
    // The preceding file's objects go before the new ones are read; otherwise a bitmap without an
    // .agn file would be shown with them.
    preview_.preview(DocumentChange::Objects | DocumentChange::Selection,
                     [](AutogenTile& tile) { tile.clearObjects(); });
    std::error_code error;
    // A preview of a file that cannot be read shows the picture without objects.
    if (std::filesystem::is_regular_file(agn, error)) {
        static_cast<void>(preview_.readTile(agn));
    }
    frame_->setPicture(imageFromBitmap(bitmap), info.width, info.height);
    showCounts();
}

// Sums are taken from the tile's lists: 3 houses, 2 row houses, 1 library object and 4 vegetation
// areas give 6 buildings and 10 objects.
void PreviewFileDialog::showCounts() {
    const int houses = static_cast<int>(preview_.tile().houses.size());
    const int rowHouses = static_cast<int>(preview_.tile().rowHouses.size());
    const int libObjects = static_cast<int>(preview_.tile().libObjects.size());
    const int vegAreas = static_cast<int>(preview_.tile().vegAreas.size());
    const int buildings = houses + rowHouses + libObjects;
    const int values[] = {houses, rowHouses, libObjects, buildings, vegAreas, buildings + vegAreas};
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        counts_[i]->setText(QString::number(values[i]));
    }
}

// An index outside 0 to 5 throws std::out_of_range; a negative one becomes a huge unsigned number
// and throws as well.
QString PreviewFileDialog::countText(int index) const {
    return counts_.at(static_cast<std::size_t>(index))->text();
}

} // namespace sylva
