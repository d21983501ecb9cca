// Shown where the editor's choosers would be filled from the object library while there is none,
// as on a first run without the simulator: says so and offers to set it, without stopping the start.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace sylva {

class LibraryNotice : public QWidget {
    Q_OBJECT
  public:
    explicit LibraryNotice(QWidget* parent = nullptr);

    QLabel* text() const { return text_; }
    QPushButton* setFolder() const { return setFolder_; }

  signals:
    void setFolderRequested();

  private:
    QLabel* text_;
    QPushButton* setFolder_;
};

} // namespace sylva
