// Layout and bindings of the vegetation page.
#include "gui/settings/vegetationpagewidget.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace sylva {

// Builds the page from two vegetation class groups, made by vegClass, and a group for the
// densities. The page object holds the values: each control is registered in controls_ with a
// lambda that reads the page and, where the user can change it, one that hands the new value back.
// The widgets are made and laid out first and bound afterwards. The lambdas refer to the page and
// do not copy it, so it must live as long as the bindings do.
VegetationPageWidget::VegetationPageWidget(VegetationPage& page, const PageEnvironment& environment,
                                           QWidget* parent)
    : PageWidget(page, environment, parent), page_(page) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vegClass("Veg class 1", 1, page.class1, [&page] { return page.class1HeightsEnabled; }));
    layout->addWidget(vegClass("Veg class 2", 2, page.class2, [&page] { return page.class2HeightsEnabled; }));

    auto* densities = new QGroupBox(QStringLiteral("Densities"), this);
    auto* grid = new QGridLayout(densities);
    grid->addWidget(new QLabel(QStringLiteral("Overall:"), densities), 0, 0);
    QSlider* overall = makeSlider(VegetationPage::densityRange, densities);
    overall->setObjectName(QStringLiteral("overallDensity"));
    // Column 2 holds both density sliders, so they line up although only the relative one has a
    // type caption on either side.
    grid->addWidget(overall, 0, 2);
    auto* overallLabel = new QLabel(densities);
    overallLabel->setObjectName(QStringLiteral("overallLabel"));
    grid->addWidget(overallLabel, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Relative:"), densities), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Type 1"), densities), 1, 1);
    QSlider* relative = makeSlider(VegetationPage::densityRange, densities);
    relative->setObjectName(QStringLiteral("relativeDensity"));
    grid->addWidget(relative, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type 2"), densities), 1, 3);
    auto* relativeLabel = new QLabel(densities);
    relativeLabel->setObjectName(QStringLiteral("relativeLabel"));
    grid->addWidget(relativeLabel, 1, 4);
    auto* mixing = new QLabel(densities);
    mixing->setObjectName(QStringLiteral("mixingPreview"));
    // A fixed-width font gives each character of the mixing text the same width, so its lines keep
    // their columns.
    mixing->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mixing->setFrameShape(QFrame::Panel);
    mixing->setFrameShadow(QFrame::Sunken);
    // Spans three rows from the top, beside both slider rows, in a column of its own.
    grid->addWidget(mixing, 0, 5, 3, 1);
    layout->addWidget(densities);
    // Takes up the spare height, so the groups stay together at the top.
    layout->addStretch();

    controls_.slider(
        overall, [&page] { return page.overallPosition; },
        [&page](int value) { page.overallReleased(value); });
    controls_.slider(
        relative, [&page] { return page.relativePosition; },
        [&page](int value) { page.relativeReleased(value); });
    controls_.label(overallLabel, [&page] { return page.overallLabel(); });
    controls_.label(relativeLabel, [&page] { return page.relativeLabel(); });
    controls_.label(mixing, [&page] { return page.mixing; });
    // One flag of the page governs both density sliders, so they are enabled and disabled
    // together.
    for (QWidget* widget : {static_cast<QWidget*>(overall), static_cast<QWidget*>(relative)}) {
        controls_.enable(widget, [&page] { return page.densitiesEnabled; });
    }
}

// Makes the group for one class: a type chooser, then a slider and a text field for each of the
// two heights. The number picks the type list, the page's type value and the ending of the object
// names; anything but 1 counts as class 2. The heights are bound by reference, so they must belong
// to something that outlives the bindings, here the page.
QGroupBox* VegetationPageWidget::vegClass(const char* title, int number, HeightPair& heights,
                                          std::function<bool()> heightsEnabled) {
    auto* box = new QGroupBox(text(title), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Type: "), box), 0, 0);
    auto* type = new QComboBox(box);
    type->setObjectName(QStringLiteral("type%1").arg(number));
    // Items are added in list order, so the index the combo box hands to the page is the position
    // in this list.
    for (const char* name : number == 1 ? VegetationPage::class1Types : VegetationPage::class2Types) {
        type->addItem(text(name));
    }
    grid->addWidget(type, 0, 1, 1, 2);
    // Lets the lambdas capture the page object instead of this widget; a capture through a
    // reference stays valid after the method returns.
    VegetationPage& page = page_;
    if (number == 1) {
        controls_.combo(
            type, [&page] { return page.type1; }, [&page](int index) { page.setType1(index); });
    } else {
        controls_.combo(
            type, [&page] { return page.type2; }, [&page](int index) { page.setType2(index); });
        // Only the second class has a type chooser that can be disabled.
        controls_.enable(type, [&page] { return page.type2Enabled; });
    }
    // Member pointers let one loop build both height rows: each entry names the text, the slider
    // position and the two handlers of its half of HeightPair.
    const struct {
        const char* label;
        std::string HeightPair::*text;
        int HeightPair::*position;
        void (HeightPair::*edited)(const std::string&);
        void (HeightPair::*released)(int);
        const char* name;
    } rows[] = {
        {"Min height:", &HeightPair::minText, &HeightPair::minPosition, &HeightPair::minEdited,
         &HeightPair::minReleased, "minHeight"},
        {"Max height:", &HeightPair::maxText, &HeightPair::maxPosition, &HeightPair::maxEdited,
         &HeightPair::maxReleased, "maxHeight"},
    };
    // Row 0 holds the type chooser, so the minimum goes to row 1 and the maximum to row 2.
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(text(r.label), box), row, 0);
        QSlider* slider = makeSlider(VegetationPage::heightRange, box);
        // For minHeight and class 1 the slider is named minHeight1Slider and the field below
        // minHeight1, which keeps the names of the two groups apart.
        slider->setObjectName(QStringLiteral("%1%2Slider").arg(QString::fromUtf8(r.name)).arg(number));
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(r.name)).arg(number));
        edit->setMaximumWidth(90);
        grid->addWidget(slider, row, 1);
        grid->addWidget(edit, row, 2);
        // The lambdas outlive the local table, so they capture a copy of its entry.
        const auto item = r;
        controls_.slider(
            slider, [&heights, item] { return heights.*item.position; },
            [&heights, item](int position) { (heights.*item.released)(position); });
        controls_.finishedNumberText(
            edit, [&heights, item] { return heights.*item.text; },
            [&heights, item](const std::string& value) { (heights.*item.edited)(value); });
        controls_.enable(slider, heightsEnabled);
        controls_.enable(edit, heightsEnabled);
        ++row;
    }
    return box;
}

} // namespace sylva
