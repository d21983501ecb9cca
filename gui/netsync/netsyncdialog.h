// The Netsync dialog: "Check for Updates" and "Down- / Upload Updates" run on the sync engine's
// worker while a 100 ms timer shows the status, the four counters and their check boxes; the
// buttons stay disabled while a worker runs. Closing it, by Close or the close box, stops the
// worker before anything the worker uses goes away.
#pragma once

#include "core/netsync/netsyncdialogmodel.h"
#include "core/settings/settings.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sylva {

class LogWindow;

class NetsyncDialog : public QDialog {
    Q_OBJECT
  public:
    // The settings are the editor's; `editPreferences` opens their Net Sync page and returns
    // whether it was confirmed.
    NetsyncDialog(const Settings& settings, std::function<bool()> editPreferences, Retriever& retriever,
                  Messages& messages, QWidget* parent = nullptr);
    ~NetsyncDialog() override;

    NetsyncDialogModel& model() { return model_; }
    LogWindow* logWindow() const { return log_; }
    QLabel* statusLabel() const { return status_; }
    QCheckBox* checkBox(SyncCounter counter) const;
    QLabel* counterLabel(SyncCounter counter) const;
    QLabel* conflictLabel() const { return conflicts_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* transferButton() const { return transfer_; }
    QPushButton* preferencesButton() const { return preferences_; }
    QPushButton* showLogButton() const { return showLog_; }
    QLineEdit* remoteEdit() const { return remote_; }
    QLineEdit* localEdit() const { return local_; }

    void done(int result) override;

  private:
    void takeSettings();
    void showView(const NetsyncDialogView& view);
    void startPolling();
    void tick();

    const Settings& settings_;
    std::function<bool()> editPreferences_;
    SyncLog syncLog_;
    NetsyncDialogModel model_;
    QTimer timer_;
    LogWindow* log_;
    QLabel* status_;
    std::array<QCheckBox*, 4> boxes_{};
    std::array<QLabel*, 4> counters_{};
    QLabel* conflicts_;
    QPushButton* check_;
    QPushButton* transfer_;
    QPushButton* preferences_;
    QPushButton* showLog_;
    QLineEdit* remote_;
    QLineEdit* local_;
};

} // namespace sylva
