/*
 * Builds a one-row widget of a label and a flat button, and passes the button's click on as
 * setFolderRequested, leaving the response to whoever is connected.
 */
#include "gui/app/librarynotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace sylva {

LibraryNotice::LibraryNotice(QWidget* parent)
    : QWidget(parent), text_(new QLabel(QStringLiteral("No object library found"), this)),
      setFolder_(new QPushButton(QStringLiteral("Set the simulator folder..."), this)) {
    setObjectName(QStringLiteral("libraryNotice"));
    setFolder_->setObjectName(QStringLiteral("setSimulatorFolder"));
    setFolder_->setFlat(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    layout->addWidget(setFolder_);
    connect(setFolder_, &QPushButton::clicked, this, &LibraryNotice::setFolderRequested);
    // Starts hidden, so the owner has to show it once it knows.
    hide();
}

} // namespace sylva
