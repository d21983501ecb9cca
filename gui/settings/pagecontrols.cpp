// Control bindings of the preference pages.
#include "gui/settings/pagecontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <memory>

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

// Shows a control's value unless the user is typing into it.
template <typename Show> auto unlessTyping(const QLineEdit* edit, Show show) {
    return [edit, show](const QLineEdit* typing) {
        if (typing != edit) {
            show();
        }
    };
}

void PageControls::number(QLineEdit* edit, NumberBinding binding) {
    // The text the edit showed before the typing began: a refused text goes back to it, never to
    // a value one of the keystrokes on the way happened to give.
    auto before = std::make_shared<QString>();
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, edit, binding](const QString& text) {
        const NumberEntry entry = binding.read(text.toStdString());
        if (entry.value) {
            binding.set(*entry.value);
            refreshExcept(edit);
        }
    });
    // The edit shows the value again before the message, so the focus leaving for the message
    // box finds a readable number.
    const auto refused = [this, edit, binding, before] {
        const NumberEntry entry = binding.read(edit->text().toStdString());
        if (entry.value) {
            *before = edit->text();
            return false;
        }
        if (entry.outOfRange && binding.limitTo) {
            const NumberEntry unlimited = readRealEntry(edit->text().toStdString(), std::nullopt);
            binding.set(binding.limitTo->limit(unlimited.value.value_or(binding.limitTo->minimum)));
            refresh();
            messages_.showWarning(entry.refusal);
            return false;
        }
        if (const NumberEntry previous = binding.read(before->toStdString()); previous.value) {
            binding.set(*previous.value);
        }
        refresh();
        messages_.showWarning(entry.refusal);
        edit->setFocus();
        return true;
    };
    QObject::connect(edit, &QLineEdit::editingFinished, edit, refused);
    new UnreadableReturnGuard(edit, refused);
    finishers_.push_back(refused);
    refreshers_.push_back(unlessTyping(edit, [edit, shown = binding.shown, before] {
        const QSignalBlocker block(edit);
        edit->setText(shown());
        *before = edit->text();
    }));
}

void PageControls::real(QLineEdit* edit, std::function<float()> get, std::function<void(float)> set,
                        std::optional<NumberRange> range) {
    number(edit, {[get] { return QString::fromStdString(realText(get())); },
                  [range](const std::string& text) { return readRealEntry(text, range); },
                  [set](double value) { set(static_cast<float>(value)); }, std::nullopt});
}

void PageControls::integer(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set,
                           std::optional<NumberRange> range) {
    number(edit, {[get] { return QString::number(get()); },
                  [range](const std::string& text) { return readIntegerEntry(text, range); },
                  [set](double value) { set(static_cast<int>(value)); }, std::nullopt});
}

void PageControls::limitedInteger(QLineEdit* edit, std::function<int()> get, std::function<void(int)> set,
                                  NumberRange range) {
    number(edit, {[get] { return QString::number(get()); },
                  [range](const std::string& text) { return readIntegerEntry(text, range); },
                  [set](double value) { set(static_cast<int>(value)); }, range});
}

void PageControls::finishedNumberText(QLineEdit* edit, std::function<std::string()> get,
                                      std::function<void(const std::string&)> set) {
    const auto finished = [this, edit, get, set] {
        const std::string typed = edit->text().toStdString();
        if (typed == get()) {
            return false;
        }
        const NumberEntry entry = readRealEntry(typed, std::nullopt);
        if (!entry.value) {
            {
                const QSignalBlocker block(edit);
                edit->setText(QString::fromStdString(get()));
            }
            messages_.showWarning(entry.refusal);
            edit->setFocus();
            return true;
        }
        set(typed);
        refresh();
        return false;
    };
    QObject::connect(edit, &QLineEdit::editingFinished, edit, finished);
    new UnreadableReturnGuard(edit, finished);
    finishers_.push_back(finished);
    refreshers_.push_back([edit, get](const QLineEdit*) {
        const QSignalBlocker block(edit);
        edit->setText(QString::fromStdString(get()));
    });
}

void PageControls::text(QLineEdit* edit, std::function<std::string()> get,
                        std::function<void(const std::string&)> set) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, edit, set](const QString& text) {
        set(text.toStdString());
        refreshExcept(edit);
    });
    refreshers_.push_back(unlessTyping(edit, [edit, get] {
        const QSignalBlocker block(edit);
        edit->setText(QString::fromStdString(get()));
    }));
}

void PageControls::slider(QSlider* slider, std::function<int()> get, std::function<void(int)> set) {
    QObject::connect(slider, &QSlider::valueChanged, slider, [this, set](int position) {
        set(position);
        refresh();
    });
    refreshers_.push_back([slider, get](const QLineEdit*) {
        const QSignalBlocker block(slider);
        slider->setValue(get());
    });
}

void PageControls::check(QAbstractButton* box, std::function<bool()> get, std::function<void(bool)> set) {
    QObject::connect(box, &QAbstractButton::clicked, box, [this, set](bool on) {
        set(on);
        refresh();
    });
    refreshers_.push_back([box, get](const QLineEdit*) {
        const QSignalBlocker block(box);
        box->setChecked(get());
    });
}

void PageControls::radio(QAbstractButton* button, std::function<bool()> isOn, std::function<void()> choose) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, choose] {
        choose();
        refresh();
    });
    refreshers_.push_back([button, isOn](const QLineEdit*) {
        const QSignalBlocker block(button);
        button->setChecked(isOn());
    });
}

void PageControls::combo(QComboBox* combo, std::function<int()> get, std::function<void(int)> set) {
    QObject::connect(combo, &QComboBox::activated, combo, [this, set](int index) {
        set(index);
        refresh();
    });
    refreshers_.push_back([combo, get](const QLineEdit*) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(get());
    });
}

void PageControls::label(QLabel* label, std::function<std::string()> get) {
    refreshers_.push_back([label, get](const QLineEdit*) { label->setText(QString::fromStdString(get())); });
}

void PageControls::enable(QWidget* widget, std::function<bool()> rule) {
    refreshers_.push_back([widget, rule](const QLineEdit*) { widget->setEnabled(rule()); });
}

void PageControls::refreshExcept(const QLineEdit* typing) {
    for (const auto& refresher : refreshers_) {
        refresher(typing);
    }
}

bool PageControls::finishEditing() {
    for (const auto& finish : finishers_) {
        if (finish()) {
            return false;
        }
    }
    return true;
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
