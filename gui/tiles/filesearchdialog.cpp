// The File Search dialog.
#include "gui/tiles/filesearchdialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace sylva {

// Starts the search when the dialog is first shown, then polls its progress from a timer on the
// dialog's own thread. It closes in one of two ways: tick accepts once the search reports it has
// finished, reject cancels.
FileSearchDialog::FileSearchDialog(std::filesystem::path root, std::string fileName, QWidget* parent)
    : QDialog(parent), root_(std::move(root)), fileName_(std::move(fileName)),
      count_(new QLabel(QStringLiteral("0"), this)), folder_(new QLabel(this)),
      abort_(new QPushButton(QStringLiteral("Abort"), this)) {
    setObjectName(QStringLiteral("fileSearchDialog"));
    setWindowTitle(QStringLiteral("File Search"));
    folder_->setMinimumWidth(420);
    folder_->setTextFormat(Qt::PlainText);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Searching for:"), new QLabel(QString::fromStdString(fileName_), this));
    layout->addRow(QStringLiteral("Found:"), count_);
    layout->addRow(QStringLiteral("Folder:"), folder_);
    layout->addRow(abort_);
    timer_.setInterval(200);
    connect(&timer_, &QTimer::timeout, this, &FileSearchDialog::tick);
    // Only asks the search to stop; the dialog closes in tick, as accepted.
    connect(abort_, &QPushButton::clicked, this, [this] { search_.abort(); });
}

void FileSearchDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog hidden and shown again gets another show event, which must not start a second
    // search.
    if (!started_) {
        started_ = true;
        search_.start(root_, fileName_);
        timer_.start();
    }
}

void FileSearchDialog::tick() {
    const TileFileSearch::Progress progress = search_.progress();
    count_->setText(QString::number(progress.found));
    folder_->setText(QString::fromStdString(progress.folder));
    if (progress.finished) {
        timer_.stop();
        search_.wait();
        QDialog::accept();
    }
}

void FileSearchDialog::reject() {
    // A timer left running could let a later tick see the finished search and accept a dialog
    // already rejected.
    timer_.stop();
    search_.abort();
    search_.wait();
    QDialog::reject();
}

} // namespace sylva
