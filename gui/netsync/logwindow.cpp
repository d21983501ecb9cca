// The log window.
#include "gui/netsync/logwindow.h"

#include "core/platform/atomicfile.h"
#include "core/platform/defaultextension.h"
#include "core/platform/messages.h"
#include "core/syncwire/synclog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace sylva {

LogWindow::LogWindow(SyncLog& log, Messages& messages, QWidget* parent)
    : QDialog(parent), log_(log), messages_(messages), lines_(new QListWidget(this)),
      clear_(new QPushButton(QStringLiteral("Clear"), this)),
      save_(new QPushButton(QStringLiteral("Save"), this)) {
    setObjectName(QStringLiteral("logWindow"));
    setWindowTitle(QStringLiteral("Log"));
    setModal(false);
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
        log_.clear();
        lines_->clear();
        shown_ = 0;
    });
    connect(save_, &QPushButton::clicked, this, &LogWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    resize(640, 400);
}

void LogWindow::refresh() {
    const std::vector<std::string> fresh = log_.linesFrom(shown_);
    for (const std::string& line : fresh) {
        lines_->addItem(QString::fromStdString(line));
    }
    shown_ += fresh.size();
    if (!fresh.empty()) {
        lines_->scrollToBottom();
    }
}

void LogWindow::save() {
    const QString typed = chooseSavePath();
    if (typed.isEmpty()) {
        return;
    }
    const std::filesystem::path path = withDefaultExtension(typed.toStdString(), ".txt");
    refresh();
    std::string text;
    for (int i = 0; i < lines_->count(); ++i) {
        text += lines_->item(i)->text().toStdString() + "\n";
    }
    if (!writeFileAtomically(path, text).ok) {
        messages_.showError("Cannot write file!");
    }
}

} // namespace sylva
