// Layout, bindings and swatches of the colours page.
#include "gui/settings/colourspagewidget.h"

#include "core/view/colourfromname.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace sylva {

namespace {

// Lays out a grid of colour choosers and paints one swatch per row. A choice is written into the
// page's selections as an index, and swatch() asks the page for the colour names of its row, so
// the swatches depend on the page and not on the choosers. The painting is registered with
// controls_.shown() next to the chooser bindings.
constexpr int swatchWidth = 50;
constexpr int swatchHeight = 30;
constexpr int edge = 2;
// The edges are drawn a little darker than the fill, as the view draws objects.
constexpr double edgeBrightness = 1.2;

// Fill and edges both get their colour here and differ in the divisor: 1.0 for the fill,
// edgeBrightness for the edges.
QColor colourOf(const std::string& name, double divisor) {
    const ColourRef c = colourFromName(name, divisor);
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

ColoursPageWidget::ColoursPageWidget(ColoursPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent), page_(page) {
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    outer->addStretch();
    const char* headers[] = {"Frame", "Front", "Fill"};
    // This column order is also the one swatch() relies on: 0 is the frame, 1 the front and 2 the
    // fill. The grid is shifted by one, as its first row holds these headers and its first column
    // the row labels.
    for (int column = 0; column < ColoursPage::columns; ++column) {
        grid->addWidget(new QLabel(text(headers[column]), this), 0, column + 1);
    }
    for (int row = 0; row < ColoursPage::rows; ++row) {
        grid->addWidget(new QLabel(text(ColoursPage::rowLabels[static_cast<std::size_t>(row)]), this),
                        row + 1, 0);
        for (int column = 0; column < ColoursPage::columns; ++column) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(QStringLiteral("colour%1_%2").arg(row).arg(column));
            // The names are added in the order of colourNames, so the chooser's index can be
            // stored as the selection directly.
            for (const char* name : ColoursPage::colourNames) {
                combo->addItem(text(name));
            }
            grid->addWidget(combo, row + 1, column + 1);
            // The reference leads into the page's own table, so the functions below remain usable
            // after the loop has moved on, as long as the page exists.
            auto& cell = page.selections[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            controls_.combo(
                combo, [&cell] { return cell; }, [&cell](int index) { cell = index; });
        }
        auto* preview = new QLabel(this);
        preview->setObjectName(QStringLiteral("swatch%1").arg(row));
        preview->setFixedSize(swatchWidth, swatchHeight);
        grid->addWidget(preview, row + 1, ColoursPage::columns + 1);
        controls_.shown([this, preview, row] { preview->setPixmap(swatch(row)); });
    }
}

QPixmap ColoursPageWidget::swatch(int row) const {
    QPixmap pixmap(swatchWidth, swatchHeight);
    QPainter painter(&pixmap);
    // A new pixmap has undefined contents, so the fill covers the whole area before the edges are
    // laid over it.
    painter.fillRect(pixmap.rect(), colourOf(page_.nameAt(row, 2), 1.0));
    const QColor frame = colourOf(page_.nameAt(row, 0), edgeBrightness);
    // With a width of 50, a height of 30 and an edge of 2, the left edge takes x 0 to 1, the right
    // one x 48 to 49 and the bottom one y 28 to 29.
    painter.fillRect(0, 0, edge, swatchHeight, frame);
    painter.fillRect(swatchWidth - edge, 0, edge, swatchHeight, frame);
    painter.fillRect(0, swatchHeight - edge, swatchWidth, edge, frame);
    // Drawn last, so the front colour also takes the two upper corners, which the side edges have
    // already painted.
    painter.fillRect(0, 0, swatchWidth, edge, colourOf(page_.nameAt(row, 1), edgeBrightness));
    return pixmap;
}

} // namespace sylva
