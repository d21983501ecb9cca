// Status bar panes with their own text colours.
#include "gui/app/colourstatusbar.h"

#include "core/view/modehint.h"
#include "gui/app/librarynotice.h"

#include <QColor>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace sylva {

namespace {

struct PaneSizing {
    StatusPane id;
    const char* sample;
};

constexpr PaneSizing sizing[] = {
    {StatusPane::Cursor, "x: NNN y: NNN"},
    {StatusPane::Houses, "Houses: NNN"},
    {StatusPane::RowHouses, "Row houses: NNN"},
    {StatusPane::LibObjects, "Lib Objects: NNN"},
    {StatusPane::TotalBuildings, "Total buildings: NNN"},
    {StatusPane::VegAreas, "Veg areas: NNN"},
    {StatusPane::XmlObjects, "XML objects: NNN"},
    {StatusPane::TotalObjects, "Total objects: NNN"},
};

QColor qtColour(ColourRef c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A counter pane asks for the width of its sample text, so the panes do not jump as the counts
// grow, but gives way down to its own text on a narrow screen.
class PaneLabel final : public QLabel {
  public:
    PaneLabel(const QString& sample, QWidget* parent)
        : QLabel(parent), sampleWidth_(fontMetrics().horizontalAdvance(sample) + 2) {}
    QSize sizeHint() const override {
        const QSize text = QLabel::sizeHint();
        return {std::max(text.width(), sampleWidth_), text.height()};
    }

  private:
    int sampleWidth_;
};

} // namespace

ColourStatusBar::ColourStatusBar(QWidget* parent)
    : QStatusBar(parent), hint_(new QLabel(this)), zoom_(new QLabel(this)),
      libraryNotice_(new LibraryNotice(this)) {
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
    hint_->setObjectName(QStringLiteral("modeHint"));
    hint_->setContentsMargins(2, 0, 2, 0);
    // On a window narrower than a screen a long hint is cut rather than widen the window: it asks
    // for its text and gives way down to a pixel.
    hint_->setMinimumWidth(1);
    hint_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(hint_, 1);
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->setContentsMargins(2, 0, 2, 0);
    addWidget(zoom_);
    addPermanentWidget(libraryNotice_);
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* label = new PaneLabel(QString::fromLatin1(sizing[i].sample), this);
        label->setObjectName(QStringLiteral("pane%1").arg(static_cast<int>(sizing[i].id)));
        label->setContentsMargins(2, 0, 2, 0);
        addPermanentWidget(label);
        panes_[i] = Pane{sizing[i].id, label, 0, {}};
        setPane(sizing[i].id, QString(), 0);
    }
}

ColourStatusBar::Pane& ColourStatusBar::pane(StatusPane id) {
    return *std::find_if(panes_.begin(), panes_.end(), [id](const Pane& p) { return p.id == id; });
}

const ColourStatusBar::Pane& ColourStatusBar::pane(StatusPane id) const {
    return *std::find_if(panes_.begin(), panes_.end(), [id](const Pane& p) { return p.id == id; });
}

void ColourStatusBar::setPane(StatusPane id, const QString& text, ColourRef colour, const QString& warning) {
    Pane& p = pane(id);
    p.warning = warning;
    showToolTip(p);
    p.colour = colour;
    QPalette palette = p.label->palette();
    palette.setColor(QPalette::WindowText, qtColour(colour));
    p.label->setPalette(palette);
    p.label->setText(text);
}

QString ColourStatusBar::paneText(StatusPane id) const {
    return pane(id).label->text();
}

ColourRef ColourStatusBar::paneColour(StatusPane id) const {
    return pane(id).colour;
}

QLabel* ColourStatusBar::paneLabel(StatusPane id) const {
    return pane(id).label;
}

void ColourStatusBar::showLibraryNotice(bool missing) {
    libraryMissing_ = missing;
    fitLibraryNotice();
}

void ColourStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    fitLibraryNotice();
}

// The hint's room with the notice beside it, from the room it has now: what the notice takes
// when it shows, and the layout's spacing between the two.
void ColourStatusBar::fitLibraryNotice() {
    if (!libraryMissing_) {
        libraryNotice_->hide();
        return;
    }
    layout()->activate();
    const int noticeRoom = libraryNotice_->sizeHint().width() + layout()->spacing();
    const int hintRoom = hint_->contentsRect().width() - (libraryNotice_->isVisible() ? 0 : noticeRoom);
    libraryNotice_->setVisible(hintRoom >= longestHintWidth());
}

int ColourStatusBar::longestHintWidth() const {
    int widest = 0;
    for (std::string_view text : everyModeHint())
        widest = std::max(widest, hint_->fontMetrics().horizontalAdvance(QString::fromUtf8(text)));
    return widest;
}

void ColourStatusBar::showModeHint(const QString& hint) {
    hint_->setText(hint);
    hint_->setToolTip(hint);
}

QString ColourStatusBar::modeHint() const {
    return hint_->text();
}

void ColourStatusBar::showZoom(const QString& zoom) {
    zoom_->setText(zoom);
}

QString ColourStatusBar::zoomText() const {
    return zoom_->text();
}

void ColourStatusBar::showXmlObjectsFile(const QString& where, const QString& path) {
    xmlObjectsFile_ = path.isEmpty() ? QString() : where + QLatin1Char('\n') + path;
    showToolTip(pane(StatusPane::XmlObjects));
}

void ColourStatusBar::showToolTip(Pane& p) {
    QStringList lines;
    if (!p.warning.isEmpty())
        lines.append(p.warning);
    if (p.id == StatusPane::XmlObjects && !xmlObjectsFile_.isEmpty())
        lines.append(xmlObjectsFile_);
    p.label->setToolTip(lines.join(QLatin1Char('\n')));
}

} // namespace sylva
