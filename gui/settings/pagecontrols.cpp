// Control bindings of the preference pages.
#include "gui/settings/pagecontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace sylva {

namespace {

// Return in an edit that holds no number is reported there and goes no further: the dialog's
// default button would otherwise close the dialog with the old value.
class UnreadableReturnGuard final : public QObject {
  public:
    UnreadableReturnGuard(QLineEdit* edit, std::function<bool()> refuse)
        : QObject(edit), refuse_(std::move(refuse)) {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && refuse_()) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool()> refuse_;
};

} // namespace

void PageControls::number(QLineEdit* edit, std::function<QString()> shown,
                          std::function<bool(const std::string&)> take, const char* message) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, take](const QString& text) {
        if (take(text.toStdString())) {
            refresh();
        }
    });
    // The edit shows the value again before the message, so the focus leaving for the message
    // box finds a readable number.
    const auto refused = [this, edit, shown, take, message] {
        if (take(edit->text().toStdString())) {
            return false;
        }
        edit->setText(shown());
        messages_.show(message);
        return true;
    };
    QObject::connect(edit, &QLineEdit::editingFinished, edit, refused);
    new UnreadableReturnGuard(edit, refused);
    refreshers_.push_back([edit, shown] {
        if (!edit->hasFocus()) {
            const QSignalBlocker block(edit);
            edit->setText(shown());
        }
    });
}

void PageControls::real(QLineEdit* edit, std::function<float()> get, std::function<void(float)> set) {
    number(
        edit, [get] { return QString::fromStdString(realText(get())); },
        [set](const std::string& text) {
            const std::optional<double> value = parseReal(text);
            if (value && std::abs(*value) <= 3.0e38) {
                set(static_cast<float>(*value));
                return true;
            }
            return false;
        },
        enterNumberMessage);
}

void PageControls::integer(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set) {
    number(
        edit, [get] { return QString::number(get()); },
        [set](const std::string& text) {
            const std::optional<int> value = parseInteger(text);
            if (value) {
                set(*value);
            }
            return value.has_value();
        },
        enterIntegerMessage);
}

void PageControls::text(QLineEdit* edit, std::function<std::string()> get,
                        std::function<void(const std::string&)> set) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, set](const QString& text) {
        set(text.toStdString());
        refresh();
    });
    refreshers_.push_back([edit, get] {
        if (!edit->hasFocus()) {
            const QSignalBlocker block(edit);
            edit->setText(QString::fromStdString(get()));
        }
    });
}

void PageControls::slider(QSlider* slider, std::function<int()> get, std::function<void(int)> set) {
    QObject::connect(slider, &QSlider::valueChanged, slider, [this, set](int position) {
        set(position);
        refresh();
    });
    refreshers_.push_back([slider, get] {
        const QSignalBlocker block(slider);
        slider->setValue(get());
    });
}

void PageControls::spin(QSpinBox* box, std::function<int()> get, std::function<void(int)> set) {
    QObject::connect(box, &QSpinBox::valueChanged, box, [set](int value) { set(value); });
    refreshers_.push_back([box, get] {
        const QSignalBlocker block(box);
        box->setValue(get());
    });
}

void PageControls::check(QAbstractButton* box, std::function<bool()> get, std::function<void(bool)> set) {
    QObject::connect(box, &QAbstractButton::clicked, box, [this, set](bool on) {
        set(on);
        refresh();
    });
    refreshers_.push_back([box, get] {
        const QSignalBlocker block(box);
        box->setChecked(get());
    });
}

void PageControls::radio(QAbstractButton* button, std::function<bool()> isOn, std::function<void()> choose) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, choose] {
        choose();
        refresh();
    });
    refreshers_.push_back([button, isOn] {
        const QSignalBlocker block(button);
        button->setChecked(isOn());
    });
}

void PageControls::combo(QComboBox* combo, std::function<int()> get, std::function<void(int)> set) {
    QObject::connect(combo, &QComboBox::activated, combo, [this, set](int index) {
        set(index);
        refresh();
    });
    refreshers_.push_back([combo, get] {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(get());
    });
}

void PageControls::label(QLabel* label, std::function<std::string()> get) {
    refreshers_.push_back([label, get] { label->setText(QString::fromStdString(get())); });
}

void PageControls::enable(QWidget* widget, std::function<bool()> rule) {
    refreshers_.push_back([widget, rule] { widget->setEnabled(rule()); });
}

void PageControls::refresh() {
    for (const auto& refresher : refreshers_) {
        refresher();
    }
}

QSlider* makeSlider(const SliderRange& range, QWidget* parent, bool vertical) {
    auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    slider->setRange(range.minimum, range.maximum);
    slider->setTickInterval(range.tickInterval);
    slider->setTickPosition(vertical ? QSlider::TicksBothSides : QSlider::TicksBelow);
    slider->setPageStep(range.tickInterval);
    if (vertical) {
        // Position 1 at the top, as the positions are laid out (the threshold slider stands at
        // 100 - per cent): dragging up, or pressing Up, raises the value the page shows.
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
    }
    return slider;
}

} // namespace sylva
