// The log window.
#include "gui/netsync/logwindow.h"

#include "core/platform/atomicfile.h"
#include "core/platform/defaultextension.h"
#include "core/platform/messages.h"
#include "core/syncwire/synclog.h"
#include "gui/netsync/synclogmodel.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace sylva {

// Shows the lines of a sync log in a list, through a model that is brought up to date when
// refresh() is called. Clear empties the log itself, not just the view, and Save writes the log's
// whole text to a chosen file. Close only hides the window, so its owner can show it again. The
// log and the messages are held by reference and must outlive the window.
LogWindow::LogWindow(SyncLog& log, Messages& messages, QWidget* parent)
    : QDialog(parent), log_(log), messages_(messages), model_(new SyncLogModel(log, this)),
      lines_(new QListView(this)), clear_(new QPushButton(QStringLiteral("Clear"), this)),
      save_(new QPushButton(QStringLiteral("Save"), this)) {
    setObjectName(QStringLiteral("logWindow"));
    setWindowTitle(QStringLiteral("Log"));
    setModal(false);
    // Every row is one line of text, so the view need not measure a million rows to scroll.
    lines_->setUniformItemSizes(true);
    lines_->setModel(model_);
    chooseSavePath = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save"), QString(),
                                            QStringLiteral("Text files (*.txt)"));
    };
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_);
    buttons->addWidget(save_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_, 1);
    layout->addLayout(buttons);
    connect(clear_, &QPushButton::clicked, this, [this] {
        // The log goes first, so that the model is reset over a log that is already empty.
        log_.clear();
        model_->reset();
    });
    connect(save_, &QPushButton::clicked, this, &LogWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    resize(640, 400);
}

void LogWindow::refresh() {
    // Scrolls only when the model reports a change, so refreshing an idle log does not pull a
    // reader away from older lines.
    if (model_->refresh()) {
        lines_->scrollToBottom();
    }
}

void LogWindow::save() {
    const QString typed = chooseSavePath();
    if (typed.isEmpty()) {
        return;
    }
    const std::filesystem::path path = withDefaultExtension(typed.toStdString(), ".txt");
    // Brings the list up to date with the log just before its text is written.
    refresh();
    if (!writeFileAtomically(path, log_.text()).ok()) {
        messages_.showError("Cannot write file!");
    }
}

} // namespace sylva
