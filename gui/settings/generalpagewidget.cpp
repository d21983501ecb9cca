// Layouts and bindings of the settings-only pages.
#include "gui/settings/generalpagewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace sylva {

namespace {

QGroupBox* group(const char* title, QWidget* parent) {
    return new QGroupBox(text(title), parent);
}

} // namespace

GeneralPageWidget::GeneralPageWidget(GeneralPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    QGroupBox* bitmap = group("Bitmap Work around", this);
    auto* flip = new QCheckBox(QStringLiteral("Flip image"), bitmap);
    flip->setObjectName(QStringLiteral("flipImage"));
    (new QVBoxLayout(bitmap))->addWidget(flip);
    QGroupBox* recent = group("Recent file list", this);
    auto* recentLayout = new QHBoxLayout(recent);
    recentLayout->addWidget(new QLabel(QStringLiteral("Number of files:"), recent));
    // The arrows are the up-down control: up raises the count, down lowers it. The edit takes
    // any integer, so a count beyond the range gets the range message.
    auto* count = new QLineEdit(recent);
    count->setObjectName(QStringLiteral("recentFiles"));
    count->setMaximumWidth(60);
    recentLayout->addWidget(count);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    const auto arrow = [this, recent, arrows](Qt::ArrowType type, const char* name,
                                              std::function<void()> step) {
        auto* button = new QToolButton(recent);
        button->setObjectName(QString::fromUtf8(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        connect(button, &QToolButton::clicked, this, [this, step] {
            step();
            refresh();
        });
        arrows->addWidget(button);
    };
    arrow(Qt::UpArrow, "recentFilesUp", [&page] { page.stepUp(); });
    arrow(Qt::DownArrow, "recentFilesDown", [&page] { page.stepDown(); });
    recentLayout->addLayout(arrows);
    recentLayout->addStretch();
    layout->addWidget(bitmap);
    layout->addWidget(recent);
    layout->addStretch();

    controls_.check(
        flip, [&page] { return page.flipImage; }, [&page](bool on) { page.flipClicked(on); });
    controls_.limitedInteger(
        count, [&page] { return page.recentFiles; }, [&page](int value) { page.recentFiles = value; },
        GeneralPage::recentFilesRange);
}

HousesPageWidget::HousesPageWidget(HousesPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    QGroupBox* heights = group("Height profiles", this);
    auto* heightGrid = new QGridLayout(heights);
    const char* floors[] = {"1 -2 floors:", "3 -5 floors:", "6 -8 floors:", "9 -12 floors:"};
    for (int i = 0; i < 4; ++i) {
        heightGrid->addWidget(new QLabel(text(floors[i]), heights), i, 0);
        QSlider* slider = makeSlider(HousesPage::densityRange, heights);
        slider->setObjectName(QStringLiteral("density%1").arg(i));
        heightGrid->addWidget(slider, i, 1);
        const auto index = static_cast<std::size_t>(i);
        controls_.slider(
            slider, [&page, index] { return page.densities[index]; },
            [&page, index](int value) { page.densities[index] = value; });
    }
    QGroupBox* textures = group("Textures", this);
    auto* textureGrid = new QGridLayout(textures);
    const struct {
        const char* label;
        std::string HousesPage::*value;
        const char* name;
    } textureRows[] = {{"Buildings:", &HousesPage::houseTexture, "houseTexture"},
                       {"Row house:", &HousesPage::rowHouseTexture, "rowHouseTexture"}};
    int row = 0;
    for (const auto& r : textureRows) {
        textureGrid->addWidget(new QLabel(text(r.label), textures), row, 0);
        auto* edit = new QLineEdit(textures);
        edit->setObjectName(QString::fromUtf8(r.name));
        textureGrid->addWidget(edit, row, 1);
        const auto member = r.value;
        const auto set = [&page, member](const std::string& value) { page.*member = value; };
        controls_.text(
            edit, [&page, member] { return page.*member; }, set);
        textureGrid->addWidget(browseButton(edit, QStringLiteral("Texture"), HousesPage::textureFilter,
                                            &HousesPage::textureFromChosenFile, set),
                               row, 2);
        ++row;
    }
    layout->addWidget(heights);
    layout->addWidget(textures);
    layout->addStretch();
}

LibraryPageWidget::LibraryPageWidget(LibraryPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    QGroupBox* library = group("XML library", this);
    auto* grid = new QGridLayout(library);
    grid->addWidget(new QLabel(QStringLiteral("Path to \"Default.xml\":"), library), 0, 0, 1, 2);
    auto* path = new QLineEdit(library);
    path->setObjectName(QStringLiteral("libraryPath"));
    grid->addWidget(path, 1, 0);
    const auto set = [&page](const std::string& value) { page.path = value; };
    controls_.text(
        path, [&page] { return page.path; }, set);
    grid->addWidget(browseButton(
                        path, QStringLiteral("Default.xml"), LibraryPage::libraryFilter,
                        [](const std::string& chosen) { return chosen; }, set),
                    1, 1);
    layout->addWidget(library);
    layout->addStretch();
}

XmlObjectsPageWidget::XmlObjectsPageWidget(XmlObjectsPage& page, const PageEnvironment& environment,
                                           QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    QGroupBox* compiler = group("Compiler", this);
    auto* compilerGrid = new QGridLayout(compiler);
    compilerGrid->addWidget(new QLabel(QStringLiteral("Path to \"bglcomp.exe\":"), compiler), 0, 0, 1, 2);
    auto* bglcomp = new QLineEdit(compiler);
    bglcomp->setObjectName(QStringLiteral("bglcomp"));
    compilerGrid->addWidget(bglcomp, 1, 0);
    const auto setCompiler = [&page](const std::string& value) { page.bglcomp = value; };
    controls_.text(
        bglcomp, [&page] { return page.bglcomp; }, setCompiler);
    compilerGrid->addWidget(browseButton(
                                bglcomp, QStringLiteral("bglcomp.exe"), XmlObjectsPage::compilerFilter,
                                [](const std::string& chosen) { return chosen; }, setCompiler),
                            1, 1);

    QGroupBox* lod = group("LOD", this);
    auto* lodLayout = new QGridLayout(lod);
    lodLayout->addWidget(new QLabel(text(XmlObjectsPage::lodExplanation), lod), 0, 0, 1, 2);
    lodLayout->addWidget(new QLabel(QStringLiteral("LOD:"), lod), 1, 0);
    auto* levels = new QComboBox(lod);
    levels->setObjectName(QStringLiteral("lod"));
    // The items pad single-digit levels with blanks; in a font of even widths they line up.
    levels->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const char* item : XmlObjectsPage::lodItems) {
        levels->addItem(text(item));
    }
    lodLayout->addWidget(levels, 1, 1);
    controls_.combo(
        levels, [&page] { return page.lodIndex; }, [&page](int index) { page.lodIndex = index; });

    QGroupBox* files = group("Files", this);
    auto* filesLayout = new QVBoxLayout(files);
    filesLayout->addWidget(new QLabel(text(XmlObjectsPage::locationExplanation), files));
    auto* location = new QLineEdit(files);
    location->setObjectName(QStringLiteral("location"));
    filesLayout->addWidget(location);
    controls_.text(
        location, [&page] { return page.location; },
        [&page](const std::string& value) { page.location = value; });

    auto* deleteTemp = new QCheckBox(QStringLiteral("Delete temorary files"), this);
    deleteTemp->setObjectName(QStringLiteral("deleteTemp"));
    auto* deleteBgls = new QCheckBox(
        QStringLiteral("Delete old Sylva bgl files (Deletes all Sylva*.bgl files in the scenery dir)"), this);
    deleteBgls->setObjectName(QStringLiteral("deleteBgls"));
    controls_.check(
        deleteTemp, [&page] { return page.deleteTemp; }, [&page](bool on) { page.deleteTemp = on; });
    controls_.check(
        deleteBgls, [&page] { return page.deleteBgls; }, [&page](bool on) { page.deleteBgls = on; });

    layout->addWidget(compiler);
    layout->addWidget(lod);
    layout->addWidget(files);
    layout->addWidget(deleteTemp);
    layout->addWidget(deleteBgls);
    layout->addStretch();
}

RotatePrefsPageWidget::RotatePrefsPageWidget(RotatePrefsPage& page, const PageEnvironment& environment,
                                             QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text(RotatePrefsPage::explanation), this));
    auto* step = new QLineEdit(this);
    step->setObjectName(QStringLiteral("rotateStep"));
    step->setMaximumWidth(100);
    layout->addWidget(step);
    layout->addStretch();
    controls_.real(
        step, [&page] { return page.step; }, [&page](float value) { page.setStep(value); });
}

} // namespace sylva
