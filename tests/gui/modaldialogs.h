// Driving modal dialogs from a test: the action runs inside the dialog's own event loop, on the
// next modal window that opens, so the code under test runs exactly as it does for a user.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace sylva::guitest {

// Runs `act` on the next modal dialog of the given type other than `current` (give the dialog
// that is open when a nested one is expected). Modal windows of other types are left to close
// by themselves; after ten seconds without the wanted one the test fails and the open modal
// window is closed, so a test never hangs.
template <typename Dialog = QDialog>
void onNextModal(std::function<void(Dialog*)> act, QWidget* current = nullptr) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, act, current, ticks] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = modal != current ? qobject_cast<Dialog*>(modal) : nullptr;
        if (dialog == nullptr) {
            if (++*ticks > 2000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the expected dialog did not open";
                if (modal != nullptr) {
                    modal->close();
                }
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// Replaces the text of an edit as typing does, so its textEdited signal fires.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void pressOk(QDialog* dialog) {
    QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Keeps the event loop running until `done` holds, or fails after about ten seconds.
inline bool waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        QTest::qWait(5);
    }
    return done();
}

} // namespace sylva::guitest
