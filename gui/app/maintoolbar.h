// The main toolbar: its 47 buttons in their fixed order, hidden ones the user can show through the
// customisation dialog, drop-down buttons, large or small icons, the three text options and a
// saved layout.
#pragma once

#include <QToolBar>
#include <span>
#include <string_view>
#include <vector>

class QMenu;
class QToolButton;

namespace sylva {

class ActionRegistry;

enum class ButtonStyle { Plain, DropDown, WholeMenu };

struct ToolbarButton {
    // The command's id; empty for a separator.
    std::string_view command;
    ButtonStyle style;
    bool shownInitially;
};

std::span<const ToolbarButton> toolbarButtons();

enum class IconOption { Small = 0, Large = 1 };
enum class TextOption { TextLabels = 0, SelectedText = 1, NoText = 2 };

class MainToolBar : public QToolBar {
    Q_OBJECT
  public:
    MainToolBar(const ActionRegistry& actions, QWidget* parent = nullptr);

    int buttonCount() const { return static_cast<int>(slots_.size()); }
    bool isSeparator(int index) const;
    // The button of an entry, or nullptr for a separator.
    QToolButton* button(int index) const;
    bool isButtonShown(int index) const;
    void setButtonShown(int index, bool shown);
    // The menu a drop-down or whole-menu button opens.
    void setButtonMenu(std::string_view command, QMenu* menu);

    IconOption iconOption() const { return iconOption_; }
    void setIconOption(IconOption option);
    TextOption textOption() const { return textOption_; }
    void setTextOption(TextOption option);

    // Which buttons are shown and the two options, for the saved layout.
    QByteArray saveLayout() const;
    // Returns false, changing nothing, when the bytes are not a layout of this toolbar.
    bool restoreLayout(const QByteArray& layout);

    // Buttons whose text shows under the "Selected text" option.
    static bool showsSelectedText(std::string_view command);

  private:
    void applyTextOption();

    std::vector<QAction*> slots_;
    std::vector<QToolButton*> buttons_;
    IconOption iconOption_ = IconOption::Large;
    TextOption textOption_ = TextOption::SelectedText;
};

} // namespace sylva
