// The Netsync log window: every request and response line in arrival order, with Clear and
// Save (the lines as text, written so that a failed save leaves the old file intact).
#pragma once

#include <QDialog>
#include <functional>

class QListView;
class QPushButton;

namespace sylva {

class Messages;
class SyncLog;
class SyncLogModel;

class LogWindow : public QDialog {
    Q_OBJECT
  public:
    LogWindow(SyncLog& log, Messages& messages, QWidget* parent = nullptr);

    // Shows the lines that arrived since the last refresh.
    void refresh();

    QListView* lines() const { return lines_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* saveButton() const { return save_; }

    // Asks where to save; an empty text for Cancel. Tests put their own here.
    std::function<QString()> chooseSavePath;

  private:
    void save();

    SyncLog& log_;
    Messages& messages_;
    SyncLogModel* model_;
    QListView* lines_;
    QPushButton* clear_;
    QPushButton* save_;
};

} // namespace sylva
