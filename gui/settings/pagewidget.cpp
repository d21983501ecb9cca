// Shared pieces of the page widgets.
#include "gui/settings/pagewidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace sylva {

QWidget* PageWidget::browseButton(QLineEdit* edit, const QString& title, const char* filter,
                                  std::function<std::string(const std::string& chosen)> take,
                                  std::function<void(const std::string&)> set) {
    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setMaximumWidth(32);
    connect(button, &QPushButton::clicked, this, [this, edit, title, filter, take, set] {
        const QString chosen = environment_.chooseFile(title, qtFileFilter(filter), edit->text());
        if (!chosen.isEmpty()) {
            set(take(chosen.toStdString()));
        }
        refresh();
    });
    return button;
}

QWidget* PageWidget::helpButton(const char* help) {
    auto* button = new QPushButton(QStringLiteral("?"), this);
    button->setMaximumWidth(28);
    connect(button, &QPushButton::clicked, this, [this, help] { environment_.messages.show(help); });
    return button;
}

QString qtFileFilter(const char* filter) {
    const QStringList parts = QString::fromUtf8(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty()) {
            break;
        }
        const QString& description = parts.at(i);
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + parts.at(i + 1) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace sylva
