// The main toolbar's buttons and options.
#include "gui/app/maintoolbar.h"

#include "gui/app/actionregistry.h"

#include <QAction>
#include <QDataStream>
#include <QIODevice>
#include <QMenu>
#include <QToolButton>

namespace sylva {

namespace {

// One-letter names keep the table below to a short line for each button.
constexpr ButtonStyle P = ButtonStyle::Plain;
constexpr ButtonStyle D = ButtonStyle::DropDown;
constexpr ButtonStyle W = ButtonStyle::WholeMenu;

// An empty command is what marks an entry as a separator; the style is then not looked at.
const ToolbarButton separator{{}, P, true};

// An entry's position here is its index in slots_, in buttons_ and in a saved layout. Adding or
// removing an entry changes the count, so restoreLayout refuses older layouts; swapping two
// entries keeps the count, and an older layout would then show or hide the wrong ones.
const ToolbarButton buttons[] = {
    {"open", D, true},
    {"save", P, true},
    separator,
    {"cut", P, true},
    {"copy", P, true},
    {"paste", P, true},
    separator,
    {"undo", P, true},
    {"redo", P, true},
    separator,
    {"pan", P, true},
    {"zoomMenu", W, true},
    {"zoomIn", P, false},
    {"zoomOut", P, false},
    {"resetZoom", P, false},
    {"zoomArea", P, false},
    {"zoomFit", P, false},
    {"shadeObjects", P, true},
    {"idTags", P, true},
    separator,
    {"rotateLeft", P, true},
    {"rotateRight", P, true},
    separator,
    {"smartSelect", P, true},
    {"moveSelected", P, true},
    {"select", P, true},
    separator,
    {"houseMenu", W, true},
    {"house", P, false},
    {"houseLine", P, false},
    {"rowHouseMenu", W, true},
    {"rowHouse", P, false},
    {"rowHouseLine", P, false},
    {"libObjectMenu", W, true},
    {"libObject", P, false},
    {"libObjectLine", P, false},
    {"xmlObjectMenu", W, true},
    {"xmlObject", P, false},
    {"xmlObjectLine", P, false},
    {"simpleVegArea", P, false},
    {"optimiseVegetation", P, false},
    {"detectForests", P, false},
    {"polygonTreeArea", P, false},
    {"singleTree", P, false},
    {"vegetation", W, true},
    {{}, P, false},
    {"about", P, false},
};

// Stands first in a saved layout; changing it makes restoreLayout refuse every layout saved
// before.
constexpr quint32 layoutMagic = 0x53594C54; // "SYLT"
constexpr int smallIconSide = 16;
constexpr int largeIconSide = 24;

} // namespace

std::span<const ToolbarButton> toolbarButtons() {
    return buttons;
}

bool MainToolBar::showsSelectedText(std::string_view command) {
    return command == "open" || command == "copy" || command == "cut" || command == "paste";
}

// Makes one slot action and one buttons_ element for each table entry, in table order. The two
// options are set last because their setters walk the finished buttons.
MainToolBar::MainToolBar(const ActionRegistry& actions, QWidget* parent) : QToolBar(tr("Toolbar"), parent) {
    setObjectName(QStringLiteral("mainToolBar"));
    for (const ToolbarButton& entry : buttons) {
        if (entry.command.empty()) {
            slots_.push_back(addSeparator());
            // The null keeps buttons_ in step with the table and is how isSeparator knows the
            // entry.
            buttons_.push_back(nullptr);
        } else {
            auto* button = new QToolButton(this);
            button->setDefaultAction(actions.action(entry.command));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            // A plain button that is later given a menu opens it when held down, and still runs
            // its command on a short click.
            button->setPopupMode(entry.style == D   ? QToolButton::MenuButtonPopup
                                 : entry.style == W ? QToolButton::InstantPopup
                                                    : QToolButton::DelayedPopup);
            slots_.push_back(addWidget(button));
            buttons_.push_back(button);
        }
        slots_.back()->setVisible(entry.shownInitially);
    }
    setIconOption(IconOption::Large);
    setTextOption(TextOption::SelectedText);
}

// An index out of range, negative ones included, makes at() throw std::out_of_range.
bool MainToolBar::isSeparator(int index) const {
    return buttons_.at(static_cast<std::size_t>(index)) == nullptr;
}

QToolButton* MainToolBar::button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
}

// Reads the slot action's own flag, which is the one setButtonShown sets.
bool MainToolBar::isButtonShown(int index) const {
    return slots_.at(static_cast<std::size_t>(index))->isVisible();
}

void MainToolBar::setButtonShown(int index, bool shown) {
    slots_.at(static_cast<std::size_t>(index))->setVisible(shown);
}

// Finds the button by its command through the shared index. An unknown command changes nothing,
// and the button does not take ownership of the menu.
void MainToolBar::setButtonMenu(std::string_view command, QMenu* menu) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] != nullptr && buttons[i].command == command) {
            buttons_[i]->setMenu(menu);
        }
    }
}

void MainToolBar::setIconOption(IconOption option) {
    iconOption_ = option;
    const int side = option == IconOption::Large ? largeIconSide : smallIconSide;
    setIconSize(QSize(side, side));
    for (QToolButton* button : buttons_) {
        if (button != nullptr) {
            button->setIconSize(QSize(side, side));
        }
    }
}

void MainToolBar::setTextOption(TextOption option) {
    textOption_ = option;
    applyTextOption();
}

// Runs over all the buttons each time, so a button gets its text or loses it according to
// textOption_ alone, whatever style it had before.
void MainToolBar::applyTextOption() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == nullptr) {
            continue;
        }
        const bool withText =
            textOption_ == TextOption::TextLabels ||
            (textOption_ == TextOption::SelectedText && showsSelectedText(buttons[i].command));
        buttons_[i]->setToolButtonStyle(withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
}

// The layout is the magic number, the entry count, one flag for each entry with separators
// included, then the two options. With 47 entries that is 4 + 4 + 47 + 8 = 63 bytes.
QByteArray MainToolBar::saveLayout() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << layoutMagic << static_cast<qint32>(slots_.size());
    for (QAction* slot : slots_) {
        out << slot->isVisible();
    }
    out << static_cast<qint32>(iconOption_) << static_cast<qint32>(textOption_);
    return bytes;
}

// Reads and checks everything before it touches a button, so a refused layout leaves the toolbar
// as it was. An empty array fails at the magic number.
bool MainToolBar::restoreLayout(const QByteArray& layout) {
    QDataStream in(layout);
    quint32 magic = 0;
    qint32 count = 0;
    in >> magic >> count;
    if (magic != layoutMagic || count != static_cast<qint32>(slots_.size())) {
        return false;
    }
    // std::vector<bool> has no bool reference to read into, hence the separate variable in the
    // loop.
    std::vector<bool> shown(slots_.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        bool visible = false;
        in >> visible;
        shown[i] = visible;
    }
    qint32 icons = 0;
    qint32 texts = 0;
    in >> icons >> texts;
    // One status check is enough, since QDataStream keeps its first error and a layout cut short
    // shows up here. The ranges are the values of IconOption and TextOption, so the casts below
    // give named values.
    if (in.status() != QDataStream::Ok || icons < 0 || icons > 1 || texts < 0 || texts > 2) {
        return false;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        slots_[i]->setVisible(shown[i]);
    }
    setIconOption(static_cast<IconOption>(icons));
    setTextOption(static_cast<TextOption>(texts));
    return true;
}

} // namespace sylva
