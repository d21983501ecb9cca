// Layouts and bindings of the object line pages.
#include "gui/settings/linepagewidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace sylva {

QGroupBox* sliderGroup(const char* title, std::initializer_list<SliderRow> rows, PageControls& controls,
                       QWidget* parent) {
    auto* box = new QGroupBox(text(title), parent);
    auto* grid = new QGridLayout(box);
    int line = 0;
    for (const SliderRow& row : rows) {
        grid->addWidget(new QLabel(text(row.label), box), line, 0);
        auto* edit = new QLineEdit(box);
        edit->setObjectName(row.name);
        edit->setMaximumWidth(80);
        grid->addWidget(edit, line, 1);
        QSlider* slider = makeSlider(row.range, box);
        slider->setObjectName(row.name + QStringLiteral("Slider"));
        grid->addWidget(slider, line + 1, 0, 1, 2);
        controls.real(edit, row.value, row.set);
        // A released slider sets its value to the position; the edit then shows it.
        const SliderRange range = row.range;
        const auto value = row.value;
        const auto set = row.set;
        controls.slider(
            slider, [range, value] { return range.positionFor(value()); },
            [set](int position) { set(static_cast<float>(position)); });
        line += 2;
    }
    return box;
}

namespace {

QCheckBox* popUpBox(PageControls& controls, bool& popUp, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("Pop Up"), parent);
    box->setObjectName(QStringLiteral("popUp"));
    controls.check(
        box, [&popUp] { return popUp; }, [&popUp](bool on) { popUp = on; });
    return box;
}

template <typename Page>
QGroupBox* placementGroup(PageControls& controls, Page& page, int sides, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Object placement"), parent);
    auto* layout = new QVBoxLayout(box);
    const char* texts[] = {"Right hand side", "Left hand side", "Centered on line"};
    const char* names[] = {"rightHandSide", "leftHandSide", "centredOnLine"};
    for (int side = 0; side < sides; ++side) {
        auto* radio = new QRadioButton(text(texts[side]), box);
        radio->setObjectName(QString::fromUtf8(names[side]));
        layout->addWidget(radio);
        controls.radio(
            radio, [&page, side] { return page.side == side; }, [&page, side] { page.setSide(side); });
    }
    return box;
}

} // namespace

HouseLinePageWidget::HouseLinePageWidget(HouseLinePage& page, const PageEnvironment& environment,
                                         QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    const SliderRange size = HouseLinePage::sizeRange;
    layout->addWidget(sliderGroup("Dimensions",
                                  {{"Length in meter", QStringLiteral("length"), size,
                                    [&page] { return page.length; }, [&page](float v) { page.setLength(v); }},
                                   {"Width in meter", QStringLiteral("width"), size,
                                    [&page] { return page.width; }, [&page](float v) { page.setWidth(v); }}},
                                  controls_, this));
    layout->addWidget(
        sliderGroup("Distance",
                    {{"Distance from one object to the next in meter", QStringLiteral("distance"), size,
                      [&page] { return page.distance; }, [&page](float v) { page.setDistance(v); }}},
                    controls_, this));
    layout->addWidget(sliderGroup(
        "Direction",
        {{"Rotation relative to line in degree", QStringLiteral("direction"), HouseLinePage::directionRange,
          [&page] { return page.direction; }, [&page](float v) { page.setDirection(v); }}},
        controls_, this));
    layout->addWidget(placementGroup(controls_, page, 2, this));
    layout->addWidget(popUpBox(controls_, page.popUp, this));
    layout->addStretch();
}

LineRandomiserPageWidget::LineRandomiserPageWidget(LineRandomiserPage& page,
                                                   const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    const char* labels[] = {
        "Random variation shorter/longer in per cent", "Random variation more narrow/wider in per cent",
        "Random variation closer/farther in per cent", "Random variation left/right  in degree"};
    const char* names[] = {"variationLength", "variationWidth", "variationDistance", "variationDirection"};
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::size_t>(i);
        layout->addWidget(
            sliderGroup("",
                        {{labels[i], QString::fromUtf8(names[i]), LineRandomiserPage::variationRange,
                          [&page, index] { return page.variations[index]; },
                          [&page, i](float v) { page.setVariation(i, v); }}},
                        controls_, this));
    }
    layout->addStretch();
}

ObjectLinePageWidget::ObjectLinePageWidget(ObjectLinePage& page, const PageEnvironment& environment,
                                           QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        sliderGroup("Distance",
                    {{"Distance from one object to the next in meter", QStringLiteral("distance"),
                      ObjectLinePage::distanceRange, [&page] { return page.distance; },
                      [&page](float v) { page.setDistance(v); }}},
                    controls_, this));
    layout->addWidget(sliderGroup(
        "Direction",
        {{"Rotation relative to line in degree", QStringLiteral("direction"), ObjectLinePage::directionRange,
          [&page] { return page.direction; }, [&page](float v) { page.setDirection(v); }}},
        controls_, this));
    layout->addWidget(
        sliderGroup("Random Distance",
                    {{"Random variation closer/farther in per cent", QStringLiteral("variationDistance"),
                      ObjectLinePage::variationRange, [&page] { return page.variationDistance; },
                      [&page](float v) { page.setVariationDistance(v); }}},
                    controls_, this));
    layout->addWidget(
        sliderGroup("Random Direction",
                    {{"Random variation left/right in degree", QStringLiteral("variationDirection"),
                      ObjectLinePage::variationRange, [&page] { return page.variationDirection; },
                      [&page](float v) { page.setVariationDirection(v); }}},
                    controls_, this));
    layout->addWidget(placementGroup(controls_, page, 3, this));
    layout->addWidget(popUpBox(controls_, page.popUp, this));
    layout->addStretch();
}

} // namespace sylva
