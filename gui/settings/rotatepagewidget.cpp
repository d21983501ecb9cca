// Layout and bindings of the rotate page.
#include "gui/settings/rotatepagewidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace sylva {

RotatePageWidget::RotatePageWidget(RotatePage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* amount = new QGroupBox(QStringLiteral("Amount"), this);
    auto* grid = new QGridLayout(amount);
    auto* counterClockwise = new QPushButton(QStringLiteral("CCW"), amount);
    counterClockwise->setObjectName(QStringLiteral("ccw"));
    auto* angle = new QLineEdit(amount);
    angle->setObjectName(QStringLiteral("angle"));
    angle->setMaximumWidth(90);
    auto* clockwise = new QPushButton(QStringLiteral("CW"), amount);
    clockwise->setObjectName(QStringLiteral("cw"));
    QSlider* slider = makeSlider(RotatePage::angleRange, amount);
    slider->setObjectName(QStringLiteral("angleSlider"));
    grid->addWidget(counterClockwise, 0, 0);
    grid->addWidget(angle, 0, 1, Qt::AlignHCenter);
    grid->addWidget(clockwise, 0, 2);
    grid->addWidget(slider, 1, 0, 1, 3);
    layout->addWidget(amount);

    controls_.real(
        angle, [&page] { return page.choices.angle; }, [&page](float v) { page.setAngle(v); });
    controls_.slider(
        slider, [&page] { return page.anglePosition(); }, [&page](int p) { page.angleReleased(p); });
    connect(counterClockwise, &QPushButton::clicked, this, [this, &page] {
        page.counterClockwise();
        refresh();
    });
    connect(clockwise, &QPushButton::clicked, this, [this, &page] {
        page.clockwise();
        refresh();
    });

    const struct {
        const char* label;
        const char* name;
        bool RotateChoices::*choice;
    } boxes[] = {
        {"All objects", "allObjects", &RotateChoices::allObjects},
        {"Relative to true North", "relativeToNorth", &RotateChoices::relativeToNorth},
        {"Houses", "houses", &RotateChoices::houses},
        {"Row Houses", "rowHouses", &RotateChoices::rowHouses},
        {"Library Objects", "libObjects", &RotateChoices::libObjects},
        {"XML Objects", "xmlObjects", &RotateChoices::xmlObjects},
    };
    for (const auto& b : boxes) {
        auto* box = new QCheckBox(text(b.label), this);
        box->setObjectName(QString::fromUtf8(b.name));
        layout->addWidget(box);
        const auto choice = b.choice;
        controls_.check(
            box, [&page, choice] { return page.choices.*choice; },
            [&page, choice](bool on) {
                page.choices.*choice = on;
                page.choicesChanged();
            });
    }
    layout->addStretch();
}

} // namespace sylva
