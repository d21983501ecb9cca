// "Multiple tiles found": which copy of a tile to load, and which copies a save writes to.
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

class QComboBox;
class QListWidget;

namespace sylva {

class MultipleTilesDialog : public QDialog {
    Q_OBJECT
  public:
    MultipleTilesDialog(const std::vector<std::filesystem::path>& paths, QWidget* parent = nullptr);

    std::filesystem::path chosen() const;
    // The selected copies in list order.
    std::vector<std::filesystem::path> selected() const;

    QComboBox* loadChooser() const { return load_; }
    QListWidget* saveTargets() const { return targets_; }

  private:
    QComboBox* load_;
    QListWidget* targets_;
};

} // namespace sylva
