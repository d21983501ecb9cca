// Binds a page's controls to the values of its core page: every control writes its value
// through a setter, and refresh() shows all values again, so couplings and enable rules that the
// core computes appear at once. Edits are read on every change; a text that is no number is
// reported when the editing ends and the edit shows the value again; Return on such a text then
// goes no further, so it never presses the dialog's OK.
#pragma once

#include "core/platform/messages.h"
#include "core/preferences/sliderlink.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QWidget;

namespace sylva {

class PageControls {
  public:
    PageControls(Messages& messages) : messages_(messages) {}

    void real(QLineEdit* edit, std::function<float()> get, std::function<void(float)> set);
    void integer(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set);
    void text(QLineEdit* edit, std::function<std::string()> get, std::function<void(const std::string&)> set);
    // Moving the slider, by the mouse or the keyboard, sets its value as a release would.
    void slider(QSlider* slider, std::function<int()> get, std::function<void(int)> set);
    void spin(QSpinBox* box, std::function<int()> get, std::function<void(int)> set);
    void check(QAbstractButton* box, std::function<bool()> get, std::function<void(bool)> set);
    // A radio button is on while `isOn` holds; clicking it chooses its value.
    void radio(QAbstractButton* button, std::function<bool()> isOn, std::function<void()> choose);
    void combo(QComboBox* combo, std::function<int()> get, std::function<void(int)> set);
    void label(QLabel* label, std::function<std::string()> get);
    void enable(QWidget* widget, std::function<bool()> rule);
    // Anything else that shows the page's values, such as a painted swatch.
    void shown(std::function<void()> show) { refreshers_.push_back(std::move(show)); }

    // Shows every value again; an edit with the keyboard focus keeps what is being typed.
    void refresh();

  private:
    void number(QLineEdit* edit, std::function<QString()> shown, std::function<bool(const std::string&)> take,
                const char* message);

    Messages& messages_;
    std::vector<std::function<void()>> refreshers_;
};

// A slider with the range and tick marks of the core's slider.
QSlider* makeSlider(const SliderRange& range, QWidget* parent, bool vertical = false);

} // namespace sylva
