// The dialog bar's controls.
#include "gui/app/dialogbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sylva {

DialogBar::DialogBar(QWidget* parent)
    : QWidget(parent), classes_(new QComboBox(this)), objects_(new QComboBox(this)),
      xmlParams_(new QPushButton(QStringLiteral("XML Params"), this)), tileName_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("dialogBar"));
    classes_->setObjectName(QStringLiteral("classes"));
    objects_->setObjectName(QStringLiteral("xmlObjects"));
    tileName_->setObjectName(QStringLiteral("tileName"));
    xmlParams_->setObjectName(QStringLiteral("xmlParams"));
    classes_->setMinimumContentsLength(18);
    objects_->setMinimumContentsLength(24);
    classes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    objects_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tileName_->setReadOnly(true);
    tileName_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000000000an.agn")) + 12);
    // The parameters dialog arrives with the XML object placement; until then the button waits.
    xmlParams_->setEnabled(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("Classes:"), this));
    layout->addWidget(classes_);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("XML Objects:"), this));
    layout->addWidget(objects_);
    layout->addWidget(xmlParams_);
    layout->addSpacing(8);
    layout->addWidget(tileName_);
    layout->addStretch(1);
}

QString DialogBar::selectedClass() const { return classes_->currentText(); }

QString DialogBar::selectedObject() const { return objects_->currentText(); }

void DialogBar::showTileName(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    tileName_->setText(path.mid(slash + 1));
}

} // namespace sylva
