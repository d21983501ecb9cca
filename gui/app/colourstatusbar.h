// The status bar: a stretching pane with the mode hint and the zoom, and seven panes sized by their
// sample texts, each showing a text in a colour of its own.
#pragma once

#include "core/view/statuspanes.h"

#include <QStatusBar>
#include <array>

class QLabel;

namespace sylva {

class ColourStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit ColourStatusBar(QWidget* parent = nullptr);

    void setPane(StatusPane pane, const QString& text, ColourRef colour);
    QString paneText(StatusPane pane) const;
    ColourRef paneColour(StatusPane pane) const;
    QLabel* paneLabel(StatusPane pane) const;

    // The stretching pane: what the mouse does in the current mode, and the zoom.
    void showModeHint(const QString& hint);
    QString modeHint() const;
    void showZoom(const QString& zoom);
    QString zoomText() const;

  private:
    struct Pane {
        StatusPane id;
        QLabel* label;
        ColourRef colour;
    };
    Pane& pane(StatusPane id);
    const Pane& pane(StatusPane id) const;

    QLabel* hint_;
    QLabel* zoom_;
    std::array<Pane, 7> panes_;
};

} // namespace sylva
