// "File Search": runs the tile file search on its worker and shows, every 200 ms, how many
// copies were found and the folder being searched. It closes by itself when the search ends;
// "Abort" ends the search at once with what was found so far; the close box cancels the open.
#pragma once

#include "core/tiles/tilefilesearch.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace sylva {

class FileSearchDialog : public QDialog {
    Q_OBJECT
  public:
    FileSearchDialog(std::filesystem::path root, std::string fileName, QWidget* parent = nullptr);

    // The copies found, in the order found; whole once the dialog has closed.
    std::vector<std::filesystem::path> found() const { return search_.found(); }

    QLabel* countLabel() const { return count_; }
    QLabel* folderLabel() const { return folder_; }
    QPushButton* abortButton() const { return abort_; }

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void tick();

    std::filesystem::path root_;
    std::string fileName_;
    TileFileSearch search_;
    QTimer timer_;
    QLabel* count_;
    QLabel* folder_;
    QPushButton* abort_;
    bool started_ = false;
};

} // namespace sylva
