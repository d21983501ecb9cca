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

using C = Command;
constexpr ButtonStyle P = ButtonStyle::Plain;
constexpr ButtonStyle D = ButtonStyle::DropDown;
constexpr ButtonStyle W = ButtonStyle::WholeMenu;

const ToolbarButton separator{std::nullopt, P, true};

const ToolbarButton buttons[] = {
    {C::Open, D, true},
    {C::Save, P, true},
    separator,
    {C::Cut, P, true},
    {C::Copy, P, true},
    {C::Paste, P, true},
    separator,
    {C::Undo, P, true},
    {C::Redo, P, true},
    separator,
    {C::Pan, P, true},
    {C::ZoomMenu, W, true},
    {C::ZoomIn, P, false},
    {C::ZoomOut, P, false},
    {C::ResetZoom, P, false},
    {C::ZoomArea, P, false},
    {C::ZoomFit, P, false},
    {C::ShadeObjects, P, true},
    {C::IdTags, P, true},
    separator,
    {C::RotateLeft, P, true},
    {C::RotateRight, P, true},
    separator,
    {C::SmartSelect, P, true},
    {C::MoveSelected, P, true},
    {C::Select, P, true},
    separator,
    {C::HouseMenu, W, true},
    {C::House, P, false},
    {C::HouseLine, P, false},
    {C::RowHouseMenu, W, true},
    {C::RowHouse, P, false},
    {C::RowHouseLine, P, false},
    {C::LibObjectMenu, W, true},
    {C::LibObject, P, false},
    {C::LibObjectLine, P, false},
    {C::XmlObjectMenu, W, true},
    {C::XmlObject, P, false},
    {C::XmlObjectLine, P, false},
    {C::SimpleVegArea, P, false},
    {C::OptimiseVegetation, P, false},
    {C::DetectForests, P, false},
    {C::PolygonTreeArea, P, false},
    {C::SingleTree, P, false},
    {C::Vegetation, W, true},
    {std::nullopt, P, false},
    {C::About, P, false},
};

constexpr quint32 layoutMagic = 0x53594C54; // "SYLT"
constexpr int smallIconSide = 16;
constexpr int largeIconSide = 24;

} // namespace

std::span<const ToolbarButton> toolbarButtons() {
    return buttons;
}

bool MainToolBar::showsSelectedText(Command command) {
    return command == C::Open || command == C::Copy || command == C::Cut || command == C::Paste;
}

MainToolBar::MainToolBar(const ActionRegistry& actions, QWidget* parent) : QToolBar(tr("Toolbar"), parent) {
    setObjectName(QStringLiteral("mainToolBar"));
    for (const ToolbarButton& entry : buttons) {
        if (!entry.command) {
            slots_.push_back(addSeparator());
            buttons_.push_back(nullptr);
        } else {
            auto* button = new QToolButton(this);
            button->setDefaultAction(actions.action(*entry.command));
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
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

bool MainToolBar::isSeparator(int index) const {
    return buttons_.at(static_cast<std::size_t>(index)) == nullptr;
}

QToolButton* MainToolBar::button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
}

bool MainToolBar::isButtonShown(int index) const {
    return slots_.at(static_cast<std::size_t>(index))->isVisible();
}

void MainToolBar::setButtonShown(int index, bool shown) {
    slots_.at(static_cast<std::size_t>(index))->setVisible(shown);
}

void MainToolBar::setButtonMenu(Command command, QMenu* menu) {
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

void MainToolBar::applyTextOption() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == nullptr) {
            continue;
        }
        const bool withText =
            textOption_ == TextOption::TextLabels ||
            (textOption_ == TextOption::SelectedText && showsSelectedText(*buttons[i].command));
        buttons_[i]->setToolButtonStyle(withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
}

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

bool MainToolBar::restoreLayout(const QByteArray& layout) {
    QDataStream in(layout);
    quint32 magic = 0;
    qint32 count = 0;
    in >> magic >> count;
    if (magic != layoutMagic || count != static_cast<qint32>(slots_.size())) {
        return false;
    }
    std::vector<bool> shown(slots_.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        bool visible = false;
        in >> visible;
        shown[i] = visible;
    }
    qint32 icons = 0;
    qint32 texts = 0;
    in >> icons >> texts;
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
