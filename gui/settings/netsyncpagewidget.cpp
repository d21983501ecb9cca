// The Net Sync page's controls.
#include "gui/settings/netsyncpagewidget.h"

#include "gui/widgets/selectfolderdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace sylva {

NetSyncPageWidget::NetSyncPageWidget(NetSyncPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent), userName_(new QLineEdit(this)), password_(new QLineEdit(this)),
      script_(new QLineEdit(this)), directory_(new QLineEdit(this)),
      browse_(new QPushButton(QStringLiteral("..."), this)) {
    setObjectName(QStringLiteral("netSyncPage"));
    userName_->setObjectName(QStringLiteral("userName"));
    password_->setObjectName(QStringLiteral("password"));
    script_->setObjectName(QStringLiteral("script"));
    directory_->setObjectName(QStringLiteral("directory"));
    chooseFolder = [this, &environment](const QString& start) {
        return sylva::chooseFolder(environment.messages, start, this);
    };
    // Masked, and not to be copied out of the field either.
    password_->setEchoMode(QLineEdit::Password);
    password_->setContextMenuPolicy(Qt::NoContextMenu);
    browse_->setMaximumWidth(32);
    // Room for a whole server URL and a local path, so neither has to be read by scrolling.
    const int wide = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60;
    script_->setMinimumWidth(wide);
    directory_->setMinimumWidth(wide);
    auto* directoryRow = new QHBoxLayout;
    directoryRow->addWidget(directory_);
    directoryRow->addWidget(browse_);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("User Name:"), userName_);
    layout->addRow(QStringLiteral("Password:"), password_);
    layout->addRow(QStringLiteral("Server Script:"), script_);
    layout->addRow(QStringLiteral("Local Directory:"), directoryRow);
    controls_.text(
        userName_, [&page] { return page.userName; }, [&page](const std::string& v) { page.userName = v; });
    controls_.text(
        password_, [&page] { return page.password; }, [&page](const std::string& v) { page.password = v; });
    controls_.text(
        script_, [&page] { return page.script; }, [&page](const std::string& v) { page.script = v; });
    controls_.text(
        directory_, [&page] { return page.directory; },
        [&page](const std::string& v) { page.directory = v; });
    connect(browse_, &QPushButton::clicked, this, [this, &page] {
        const QString chosen = chooseFolder(directory_->text());
        if (!chosen.isEmpty()) {
            page.directory = chosen.toStdString();
            refresh();
        }
    });
}

} // namespace sylva
