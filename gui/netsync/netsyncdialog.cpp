// The Netsync dialog's widgets over its model.
#include "gui/netsync/netsyncdialog.h"

#include "gui/netsync/logwindow.h"

#include "core/app/syncedfilecheck.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace sylva {

namespace {

// Runs update checks and transfers through a model and shows their progress. A button asks the
// model to start a job, and a 100 ms timer then polls it; each tick redraws the widgets from the
// returned view, refreshes the log window and stops the timer once the view is no longer working.
// Ticks of the check boxes go the other way, into the model. SyncCounter values index the boxes,
// the labels and the view's arrays alike, so each must be a valid index in all of them.
std::size_t slot(SyncCounter counter) {
    return static_cast<std::size_t>(counter);
}

} // namespace

// The model and the log window are given the same syncLog_, which is how the lines of a job reach
// the window.
NetsyncDialog::NetsyncDialog(const Settings& settings, std::function<bool()> editPreferences,
                             Retriever& retriever, Messages& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), editPreferences_(std::move(editPreferences)),
      model_(retriever, messages, syncLog_), log_(new LogWindow(syncLog_, messages, this)),
      status_(new QLabel(this)), conflicts_(new QLabel(this)),
      check_(new QPushButton(QStringLiteral("Check for Updates"), this)),
      transfer_(new QPushButton(QStringLiteral("Down- / Upload Updates"), this)),
      preferences_(new QPushButton(QStringLiteral("Preferences"), this)),
      showLog_(new QPushButton(QStringLiteral("Show Log"), this)), remote_(new QLineEdit(this)),
      local_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("netsyncDialog"));
    model_.engine().setFileCheck(syncedFileProblem);
    setWindowTitle(QStringLiteral("Netsync"));
    status_->setMinimumWidth(320);
    // Plain text keeps Qt from taking a status that contains tags for rich text.
    status_->setTextFormat(Qt::PlainText);
    remote_->setReadOnly(true);
    local_->setReadOnly(true);

    // Besides building a group box, this fills the slots of its two counters. The connections
    // below and showView() use the slot of each counter in kAllSyncCounters without a null check,
    // so a new counter needs a box here first.
    const auto group = [this](const char* title, SyncCounter first, SyncCounter second) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (SyncCounter counter : {first, second}) {
            boxes_[slot(counter)] = new QCheckBox(box);
            counters_[slot(counter)] = new QLabel(box);
            grid->addWidget(boxes_[slot(counter)], row, 0);
            grid->addWidget(counters_[slot(counter)], row, 1);
            ++row;
        }
        return box;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(group("On Server", SyncCounter::NewOnServer, SyncCounter::UpdatedOnServer));
    groups->addWidget(group("On your drive", SyncCounter::NewOnDrive, SyncCounter::UpdatedOnDrive));
    auto* places = new QFormLayout;
    places->addRow(QStringLiteral("Remote:"), remote_);
    places->addRow(QStringLiteral("Local:"), local_);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preferences_);
    buttons->addWidget(showLog_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(check_);
    layout->addWidget(status_);
    layout->addLayout(groups);
    layout->addWidget(conflicts_);
    layout->addWidget(transfer_);
    layout->addLayout(places);
    layout->addLayout(buttons);
    for (QPushButton* button : {check_, transfer_, preferences_, showLog_}) {
        // Buttons in a dialog are auto-default, so Enter could otherwise press one of these and
        // start a job.
        button->setAutoDefault(false);
    }

    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &NetsyncDialog::tick);
    connect(check_, &QPushButton::clicked, this, [this] {
        // The timer starts only if the model reports that the check has begun; the transfer button
        // follows the same rule.
        if (model_.checkForUpdates()) {
            startPolling();
        }
    });
    connect(transfer_, &QPushButton::clicked, this, [this] {
        if (model_.transfer()) {
            startPolling();
        }
    });
    for (SyncCounter counter : kAllSyncCounters) {
        connect(boxes_[slot(counter)], &QCheckBox::toggled, this,
                [this, counter](bool on) { model_.setChecked(counter, on); });
    }
    connect(preferences_, &QPushButton::clicked, this, [this] {
        // A false result leaves the model's configuration as it was.
        if (editPreferences_()) {
            takeSettings();
        }
    });
    connect(showLog_, &QPushButton::clicked, this, [this] {
        log_->refresh();
        // Unlike show(), showNormal() also restores a minimised window. raise() then brings an
        // already open one to the front.
        log_->showNormal();
        log_->raise();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The configuration goes in before the first view is drawn, so that view already reflects it.
    takeSettings();
    showView(model_.view());
}

NetsyncDialog::~NetsyncDialog() {
    // The dialog can be destroyed without passing through done(), so the model is closed here as
    // well. After a normal close this is a second call, which close() must allow.
    model_.close();
}

QCheckBox* NetsyncDialog::checkBox(SyncCounter counter) const {
    return boxes_[slot(counter)];
}

QLabel* NetsyncDialog::counterLabel(SyncCounter counter) const {
    return counters_[slot(counter)];
}

void NetsyncDialog::takeSettings() {
    model_.setConfig(netsyncConfigFrom(settings_));
    // Read back from the model rather than from the settings, so both boxes show what the next job
    // will use.
    remote_->setText(QString::fromStdString(model_.config().scriptUrl));
    local_->setText(QString::fromStdString(model_.config().localDirectory));
}

void NetsyncDialog::showView(const NetsyncDialogView& view) {
    status_->setText(QString::fromStdString(view.status));
    conflicts_->setText(QString::fromStdString(view.conflicts));
    for (SyncCounter counter : kAllSyncCounters) {
        counters_[slot(counter)]->setText(QString::fromStdString(view.counters[slot(counter)]));
        QCheckBox* box = boxes_[slot(counter)];
        // Keeps setChecked() from emitting toggled, which would send the model's own state back to
        // it as if the user had clicked. The blocker ends with each pass of the loop, so later
        // clicks get through.
        const QSignalBlocker quiet(box);
        box->setChecked(view.checked[slot(counter)]);
        box->setEnabled(view.controlsEnabled);
    }
    // Show Log is not in this list, so the log can be opened while a job runs.
    for (QPushButton* button : {check_, transfer_, preferences_}) {
        button->setEnabled(view.controlsEnabled);
    }
}

void NetsyncDialog::startPolling() {
    // Drawn at once, so the controls take on the state of the job without waiting 100 ms for the
    // first tick.
    showView(model_.view());
    timer_.start();
}

void NetsyncDialog::tick() {
    const NetsyncDialogView view = model_.poll();
    showView(view);
    log_->refresh();
    // Tested after the redraw, so the final status and the last log lines are shown before polling
    // ends.
    if (!view.working) {
        timer_.stop();
    }
}

// Close, Esc and the window's close button all arrive here through accept() or reject(). The timer
// stops first, so no tick can poll a closed model. The log window is refreshed after the model is
// closed, and then hidden along with the dialog.
void NetsyncDialog::done(int result) {
    timer_.stop();
    model_.close();
    log_->refresh();
    log_->hide();
    QDialog::done(result);
}

} // namespace sylva
