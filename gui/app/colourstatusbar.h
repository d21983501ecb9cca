// The status bar: a stretching pane with the mode hint and the zoom, and eight panes sized by their
// sample texts, each showing a text in a colour of its own. The hint has the room the counters
// leave; nothing else stands beside it, so that on a 1280-pixel screen every hint shows whole.
#pragma once

#include "core/view/statuspanes.h"

#include <QStatusBar>
#include <array>

class QLabel;

namespace sylva {

class LibraryNotice;

class ColourStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit ColourStatusBar(QWidget* parent = nullptr);

    // The warning, when there is one, is the pane's tooltip.
    void setPane(StatusPane pane, const QString& text, ColourRef colour, const QString& warning = {});
    QString paneText(StatusPane pane) const;
    ColourRef paneColour(StatusPane pane) const;
    QLabel* paneLabel(StatusPane pane) const;

    // The stretching pane: what the mouse does in the current mode, and the zoom.
    void showModeHint(const QString& hint);
    QString modeHint() const;
    void showZoom(const QString& zoom);
    QString zoomText() const;

    // Where the open tile's XML objects are read and written, told by the XML objects count's
    // tooltip: in short, then the whole path; empty without a tile.
    void showXmlObjectsFile(const QString& where, const QString& path);
    LibraryNotice* libraryNotice() const { return libraryNotice_; }
    // The notice that no object library was found shows here only while every mode hint still
    // shows whole beside it; the dialog bar carries the same notice at any width.
    void showLibraryNotice(bool missing);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Pane {
        StatusPane id;
        QLabel* label;
        ColourRef colour;
        QString warning;
    };
    void showToolTip(Pane& pane);
    void fitLibraryNotice();
    int longestHintWidth() const;
    Pane& pane(StatusPane id);
    const Pane& pane(StatusPane id) const;

    QLabel* hint_;
    QLabel* zoom_;
    QString xmlObjectsFile_;
    LibraryNotice* libraryNotice_;
    bool libraryMissing_ = false;
    std::array<Pane, 8> panes_;
};

} // namespace sylva
