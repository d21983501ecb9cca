// The XML object parameter dialog.
#include "gui/library/xmlobjectdialog.h"

#include "gui/widgets/tabpagehost.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sylva {

namespace {

QDoubleSpinBox* numberBox(double low, double high, double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(3);
    box->setValue(value);
    return box;
}

} // namespace

XmlObjectDialog::XmlObjectDialog(const XmlObjectParams& input, const std::vector<LibraryClass>& classes,
                                 QWidget* parent)
    : QDialog(parent), input_(input), scale_(numberBox(0.0, 1000.0, input.scale, this)),
      pitch_(numberBox(-360.0, 360.0, input.pitch, this)),
      altitude_(numberBox(-100000.0, 100000.0, input.altitude, this)),
      agl_(new QRadioButton(QStringLiteral("AGL"), this)),
      msl_(new QRadioButton(QStringLiteral("MSL"), this)), complexity_(new QComboBox(this)),
      pages_(new TabPageHost(this)), selectFromList_(new SelectFromListPage(classes, pages_)),
      customLibrary_(new AddCustomLibraryPage(pages_)), mdlFile_(new AddMdlFilePage(pages_)),
      guid_(new AddGuidPage(pages_)) {
    setObjectName(QStringLiteral("xmlObjectDialog"));
    setWindowTitle(QStringLiteral("XML object parameter"));
    for (const char* name : complexityNames) {
        complexity_->addItem(QString::fromLatin1(name));
    }
    complexity_->setCurrentIndex(complexityIndex(input.complexity));
    auto* reference = new QButtonGroup(this);
    reference->addButton(agl_, 0);
    reference->addButton(msl_, 1);
    (input.altitudeIsAgl ? agl_ : msl_)->setChecked(true);

    auto* altitudeRow = new QHBoxLayout;
    altitudeRow->addWidget(altitude_);
    altitudeRow->addWidget(agl_);
    altitudeRow->addWidget(msl_);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Scale:"), scale_);
    fields->addRow(QStringLiteral("Pitch:"), pitch_);
    fields->addRow(QStringLiteral("Altitude:"), altitudeRow);
    fields->addRow(QStringLiteral("Complexity:"), complexity_);

    pages_->addPage(QStringLiteral("Select from List"), static_cast<int>(XmlObjectPage::SelectFromList),
                    selectFromList_, true);
    pages_->addPage(QStringLiteral("Add Custom library"), static_cast<int>(XmlObjectPage::AddCustomLibrary),
                    customLibrary_, true);
    pages_->addPage(QStringLiteral("Add MDL file"), static_cast<int>(XmlObjectPage::AddMdlFile), mdlFile_,
                    true);
    pages_->addPage(QStringLiteral("Add GUID"), static_cast<int>(XmlObjectPage::AddGuid), guid_, true);
    selectFromList_->preselect(QString::fromStdString(input.className), QString::fromStdString(input.name));
    customLibrary_->chooseFile = [this](const QString& title) {
        return QFileDialog::getOpenFileName(this, title, QString(),
                                            QStringLiteral("XML files (*.xml *.XML)"));
    };
    mdlFile_->chooseFile = [this](const QString& title) {
        return QFileDialog::getOpenFileName(this, title, QString(),
                                            QStringLiteral("MDL files (*.mdl *.MDL)"));
    };

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(pages_, 1);
    layout->addWidget(buttons);
    resize(480, 420);
}

XmlObjectPage XmlObjectDialog::page() const {
    return static_cast<XmlObjectPage>(pages_->userValue(pages_->currentPage()).toInt());
}

XmlObjectChoice XmlObjectDialog::choice() const {
    switch (page()) {
    case XmlObjectPage::SelectFromList:
        return selectFromList_->choice();
    case XmlObjectPage::AddCustomLibrary:
        return customLibrary_->choice();
    case XmlObjectPage::AddMdlFile:
        return mdlFile_->choice();
    case XmlObjectPage::AddGuid:
        return guid_->choice();
    }
    return {};
}

XmlObjectParams XmlObjectDialog::result() const {
    XmlObjectParams params = input_;
    params.scale = static_cast<float>(scale_->value());
    params.pitch = static_cast<float>(pitch_->value());
    params.altitude = static_cast<float>(altitude_->value());
    params.altitudeIsAgl = agl_->isChecked();
    params.complexity = complexityKeyword(complexity_->currentText().toStdString());
    const XmlObjectChoice chosen = choice();
    params.className = chosen.className;
    params.name = chosen.name;
    params.guid = chosen.guid;
    params.mdlFile = chosen.mdlFile;
    if (chosen.hasSize) {
        params.length = chosen.length;
        params.width = chosen.width;
    }
    return params;
}

} // namespace sylva
