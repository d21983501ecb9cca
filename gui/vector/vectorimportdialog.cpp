/*
 * Lets the user pick a map data file and two filters, and shows on the open tile what importing it
 * would add. Opening a file fills the layer list and leads into a refresh, which imports with the
 * current filters and puts the result on the tile as an unrecorded preview; editing a filter runs
 * the same refresh. A failure on the way clears the result, takes the preview off and disables OK.
 * One flag records whether a preview is on the tile, and each way of closing relies on it: the
 * preview is withdrawn first, and only OK then adds the import as a real edit.
 */
#include "gui/vector/vectorimportdialog.h"

#include "core/document/tiledocument.h"
#include "core/generators/forestdetection.h"
#include "core/vector/vectormessages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sylva {

namespace {

// The file the dialog opened last, offered the next time it opens.
const QString lastFileKey = QStringLiteral("VectorImport/LastFile");
// What the summary says: what was added, the file, the buildings skipped, the features cut.
constexpr int summaryLines = 5;

} // namespace

// The module and the document are kept by reference and must outlive the dialog, whose destructor
// may still have to take a preview off the tile.
VectorImportDialog::VectorImportDialog(const VectorModule& module, TileDocument& document,
                                       ChooseFile chooseFile, QWidget* parent)
    : QDialog(parent), module_(module), document_(document), chooseFile_(std::move(chooseFile)),
      preview_(document.tile().houses, document.tile().vegAreas), file_(new QLineEdit(this)),
      layers_(new QTreeWidget(this)), forestFilter_(new QLineEdit(this)),
      buildingFilter_(new QLineEdit(this)), summary_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(tr("Import Vector Data"));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);

    layers_->setColumnCount(2);
    layers_->setHeaderLabels({tr("Layer"), tr("Features")});
    layers_->setRootIsDecorated(false);
    layers_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layers_->setMinimumHeight(120);

    const VectorImportSettings& settings = document_.session().settings.vectorImport;
    forestFilter_->setText(QString::fromStdString(settings.forestFilter));
    buildingFilter_->setText(QString::fromStdString(settings.buildingFilter));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The summary's room is kept from the start, so the dialog does not jump when a result
    // shows; a long path of a file neither widens it.
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Room for five lines: with a line spacing of 16 pixels and a margin of 0 the label is 80
    // pixels high, whatever it says.
    summary_->setFixedHeight(summaryLines * summary_->fontMetrics().lineSpacing() + 2 * summary_->margin());
    // The remembered path is only filled in, not opened: setText() does not emit returnPressed, so
    // the layers stay empty until the user presses Return or browses.
    file_->setText(QSettings().value(lastFileKey).toString());

    auto* form = new QFormLayout;
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(file_);
    form->addRow(fileLabel, fileRow);
    form->addRow(tr("Layers:"), layers_);
    form->addRow(tr("F&orests:"), forestFilter_);
    form->addRow(tr("B&uildings:"), buildingFilter_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(summary_);
    layout->addWidget(buttons_);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    resize(520, 380);

    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty chooseFile_ would throw when called, so it counts as a choice of no file.
        const QString chosen = chooseFile_ ? chooseFile_(file_->text()) : QString();
        if (!chosen.isEmpty()) {
            openFile(chosen);
        }
    });
    connect(file_, &QLineEdit::returnPressed, this, [this] { openFile(file_->text()); });
    // editingFinished comes on Return and also when the field loses the focus, so moving to
    // another field is enough to apply a filter.
    connect(forestFilter_, &QLineEdit::editingFinished, this, &VectorImportDialog::refresh);
    connect(buildingFilter_, &QLineEdit::editingFinished, this, &VectorImportDialog::refresh);
    connect(buttons_, &QDialogButtonBox::accepted, this, &VectorImportDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &VectorImportDialog::reject);
}

VectorImportDialog::~VectorImportDialog() {
    // A dialog closed any other way than OK leaves the tile as it found it.
    withdrawPreview();
}

// Does nothing when no preview is on the tile, so forget(), accept(), reject() and the destructor
// can each call it without asking what ran before.
void VectorImportDialog::withdrawPreview() {
    if (!previewShown_) {
        return;
    }
    document_.preview(DocumentChange::Objects,
                      [this](AutogenTile& tile) { preview_.withdraw(tile.houses, tile.vegAreas); });
    previewShown_ = false;
}

// Starts from a copy of the session's settings, so whatever else they hold besides the two filters
// is carried through unchanged.
VectorImportSettings VectorImportDialog::currentSettings() const {
    VectorImportSettings settings = document_.session().settings.vectorImport;
    settings.forestFilter = forestFilter_->text().toStdString();
    settings.buildingFilter = buildingFilter_->text().toStdString();
    return settings;
}

void VectorImportDialog::openFile(const QString& path) {
    file_->setText(path);
    layers_->clear();
    OpenedVectorSource opened = module_.open(path.toStdString());
    // The earlier source is let go before the result is checked, so a file that fails to open does
    // not leave the previous one in use behind the new path.
    source_ = std::move(opened.value);
    if (!opened) {
        forget(
            QString::fromStdString(module_.failureText(opened.problem, opened.reason, path.toStdString())));
        return;
    }
    // Stored only once the file has opened, so a path that failed is not offered next time.
    QSettings().setValue(lastFileKey, path);
    for (const VectorLayerInfo& layer : source_->layers()) {
        auto* item = new QTreeWidgetItem(layers_);
        item->setText(0, QString::fromStdString(layer.name));
        // A negative count stands for a number the source does not know.
        item->setText(1, layer.featureCount < 0 ? tr("unknown") : QString::number(layer.featureCount));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    refresh();
}

void VectorImportDialog::refresh() {
    // The filters can be edited before a file has been opened; there is nothing to import then,
    // and no message is due.
    if (!source_) {
        return;
    }
    const std::optional<TileArea> area = module_.tileArea(document_.bitmapPath.filename().string());
    if (!area) {
        forget(QString::fromStdString(std::string(vectormessages::noTile)));
        return;
    }
    const VectorImportSettings settings = currentSettings();
    // A large region file takes a moment; the cursor says so.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    VectorImportResult imported =
        module_.importVectorData(*source_, *area, document_.bitmap.width(),
                                 forestGridOf(document_.session().settings.autoVeg), settings);
    // The cursor is restored before the result is checked, so a failure message does not appear
    // under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!imported) {
        forget(QString::fromStdString(
            module_.failureText(imported.problem, imported.reason, file_->text().toStdString())));
        return;
    }
    // Stored before the preview is drawn, because the preview reads import_, and kept afterwards
    // for accept() to add the same result.
    import_ = std::move(imported.value);
    document_.preview(DocumentChange::Objects,
                      [this](AutogenTile& tile) { preview_.show(import_, tile.houses, tile.vegAreas); });
    previewShown_ = true;
    summary_->setText(
        QString::fromStdString(module_.summaryText(import_, file_->text().toStdString(), settings)));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
}

// Nothing is shown or kept from a file or filter that failed; the message says why.
void VectorImportDialog::forget(const QString& why) {
    // source_ is kept, so after a filter that failed the user can correct it and refresh() tries
    // the same file again. The message comes last, when the preview, the summary and the OK button
    // already agree that there is no result.
    import_ = {};
    withdrawPreview();
    summary_->clear();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    document_.messages().show(why.toStdString());
}

// Return in the file or a filter applies it to the preview; accepting takes the OK button itself.
void VectorImportDialog::keyPressEvent(QKeyEvent* event) {
    // A line edit passes Return on to the dialog after emitting its own signals, and QDialog would
    // answer by clicking the default button. Without this stop, applying a filter could also
    // accept the import.
    const bool inFilter =
        focusWidget() == file_ || focusWidget() == forestFilter_ || focusWidget() == buildingFilter_;
    if (inFilter && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VectorImportDialog::accept() {
    // Without a shown preview there is no result to add, so the dialog stays open.
    if (!previewShown_) {
        return;
    }
    // The preview was never recorded: the import becomes the one undo step.
    const TileDocument::ChangeBatch oneChange(document_);
    // The preview's objects must be gone before the edit, or the import would be added on top of
    // them. This also clears previewShown_, so the destructor later leaves the accepted objects
    // alone.
    withdrawPreview();
    document_.edit(DocumentChange::Objects,
                   [this](AutogenTile& tile) { addImport(import_, tile.houses, tile.vegAreas); });
    // The filters that worked are the ones the next import starts with.
    const VectorImportSettings settings = currentSettings();
    // Unchanged filters cause no write of the settings. The outcome of saving is ignored: the
    // import is already in the tile, and the dialog closes either way.
    if (!(settings == document_.session().settings.vectorImport)) {
        document_.editableSession().settings.vectorImport = settings;
        static_cast<void>(document_.saveSettings());
    }
    QDialog::accept();
}

// Withdrawn here rather than left to the destructor, since the dialog object may live on after it
// has closed.
void VectorImportDialog::reject() {
    withdrawPreview();
    QDialog::reject();
}

} // namespace sylva
