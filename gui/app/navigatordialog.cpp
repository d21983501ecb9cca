// The Navigator's compass of buttons.
#include "gui/app/navigatordialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

namespace sylva {

namespace {

// One button: its cell in the grid and the tile step it asks for. Rows count downwards but north
// counts upwards, so "NW" in row 0 has north 1 and "SW" in row 2 has north -1.
struct Step {
    const char* label;
    int row;
    int column;
    int east;
    int north;
};

// No entry uses row 1, column 1, so the middle of the compass stays empty.
constexpr Step steps[] = {
    {"NW", 0, 0, -1, 1}, {"N", 0, 1, 0, 1},    {"NE", 0, 2, 1, 1}, {"W", 1, 0, -1, 0},
    {"E", 1, 2, 1, 0},   {"SW", 2, 0, -1, -1}, {"S", 2, 1, 0, -1}, {"SE", 2, 2, 1, -1},
};

} // namespace

NavigatorDialog::NavigatorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Navigator"));
    setModal(false);
    auto* grid = new QGridLayout(this);
    for (const Step& step : steps) {
        auto* button = new QPushButton(QString::fromLatin1(step.label), this);
        button->setObjectName(QStringLiteral("go%1").arg(QString::fromLatin1(step.label)));
        // Push buttons in a QDialog are auto-default, so without this Enter could trigger a move.
        button->setAutoDefault(false);
        button->setFixedSize(44, 32);
        connect(button, &QPushButton::clicked, this,
                [this, step] { emit goNeighbour(step.east, step.north); });
        grid->addWidget(button, step.row, step.column);
    }
    // The title bar needs room for the caption beside the window's own buttons.
    constexpr int titleButtons = 3 * 32;
    // The layout's size hint ignores the caption; one 70 pixels wide needs 70 + 96 + 24 = 190.
    setMinimumWidth(
        std::max(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + titleButtons + 24));
}

} // namespace sylva
