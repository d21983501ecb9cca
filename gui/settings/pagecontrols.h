// Binds a page's controls to the values of its core page: every control writes its value
// through a setter, and refresh() shows all values again, so couplings and enable rules that the
// core computes appear at once. Number edits are read on every change that gives a number within
// their range; a text that is no number, or one outside the range, is reported when the editing
// ends (focus out, Return or the dialog's OK) and the edit shows the value again; Return on such
// a text then goes no further, so it never presses the dialog's OK.
#pragma once

#include "core/platform/messages.h"
#include "core/preferences/sliderlink.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

namespace sylva {

class PageControls {
  public:
    PageControls(Messages& messages) : messages_(messages) {}

    void real(QLineEdit* edit, std::function<float()> get, std::function<void(float)> set,
              std::optional<NumberRange> range = std::nullopt);
    void integer(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set,
                 std::optional<NumberRange> range = std::nullopt);
    // An integer outside its range is reported and then limited to it, as the recent file count is.
    void limitedInteger(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set,
                        NumberRange range);
    // A number kept as its text, taken only when the editing ends, so the partners it moves are
    // not rewritten by the keystrokes on the way to it.
    void finishedNumberText(QLineEdit* edit, std::function<std::string()> get,
                            std::function<void(const std::string&)> set);
    void text(QLineEdit* edit, std::function<std::string()> get, std::function<void(const std::string&)> set);
    // Moving the slider, by the mouse or the keyboard, sets its value as a release would.
    void slider(QSlider* slider, std::function<int()> get, std::function<void(int)> set);
    void check(QAbstractButton* box, std::function<bool()> get, std::function<void(bool)> set);
    // A radio button is on while `isOn` holds; clicking it chooses its value.
    void radio(QAbstractButton* button, std::function<bool()> isOn, std::function<void()> choose);
    void combo(QComboBox* combo, std::function<int()> get, std::function<void(int)> set);
    void label(QLabel* label, std::function<std::string()> get);
    void enable(QWidget* widget, std::function<bool()> rule);
    // Anything else that shows the page's values, such as a painted swatch.
    void shown(std::function<void()> show) {
        refreshers_.push_back([show = std::move(show)](const QLineEdit*) { show(); });
    }

    // Shows every value again.
    void refresh() { refreshExcept(nullptr); }
    // Ends the editing of every number edit as focus out would; false when one refused its
    // text, which then has the focus.
    bool finishEditing();

  private:
    // What an edit's text gives and what is done with it.
    struct NumberBinding {
        std::function<QString()> shown;
        std::function<NumberEntry(const std::string&)> read;
        std::function<void(double)> set;
        // Outside the range the value is limited to it rather than refused.
        std::optional<NumberRange> limitTo;
    };
    void number(QLineEdit* edit, NumberBinding binding);
    // Shows every value again but the text being typed into `typing`.
    void refreshExcept(const QLineEdit* typing);

    Messages& messages_;
    std::vector<std::function<void(const QLineEdit* typing)>> refreshers_;
    std::vector<std::function<bool()>> finishers_;
};

// A slider with the range and tick marks of the core's slider.
QSlider* makeSlider(const SliderRange& range, QWidget* parent, bool vertical = false);

} // namespace sylva
