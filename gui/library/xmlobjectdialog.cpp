// The XML object parameter dialog.
#include "gui/library/xmlobjectdialog.h"

#include "core/preferences/xmlparameterranges.h"
#include "gui/widgets/tabpagehost.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sylva {

namespace {

// Collects the numbers, altitude reference and complexity of an XML object, together with the
// object named on one of four tab pages. The constructor fills the widgets from the input and
// gives each tab its XmlObjectPage value. OK runs accept(), which holds the dialog open until the
// three numbers pass their ranges. After that, result() copies the input and overwrites it from
// the fields and from choice(), which asks the current page alone.
QLineEdit* numberBox(const char* name, float value, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromStdString(realText(value)), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// The fallback of 0 covers text that does not parse, as can happen when result() is called before
// accept() has checked the boxes.
float numberIn(const QLineEdit* box) {
    return static_cast<float>(parseReal(box->text().toStdString()).value_or(0.0));
}

} // namespace

// Members are initialised in the order of their declaration, so pages_ must stay declared before
// the four pages that take it as their parent. The messages and the class list are kept by
// reference, the latter in the list page, and must outlive the dialog.
XmlObjectDialog::XmlObjectDialog(const XmlObjectParams& input, const std::vector<LibraryClass>& classes,
                                 Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), input_(input), scale_(numberBox("scale", input.scale, this)),
      pitch_(numberBox("pitch", input.pitch, this)), altitude_(numberBox("altitude", input.altitude, this)),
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
    // The group makes the two buttons exclusive, so result() need only ask whether agl_ is
    // checked.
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

    // The number given with each page, not the tab's position, is what page() casts back. Tabs can
    // therefore change places, but a number must keep matching its page.
    pages_->addPage(QStringLiteral("Select from List"), static_cast<int>(XmlObjectPage::SelectFromList),
                    selectFromList_, true);
    pages_->addPage(QStringLiteral("Add Custom library"), static_cast<int>(XmlObjectPage::AddCustomLibrary),
                    customLibrary_, true);
    pages_->addPage(QStringLiteral("Add MDL file"), static_cast<int>(XmlObjectPage::AddMdlFile), mdlFile_,
                    true);
    pages_->addPage(QStringLiteral("Add GUID"), static_cast<int>(XmlObjectPage::AddGuid), guid_, true);
    selectFromList_->preselect(QString::fromStdString(input.className), QString::fromStdString(input.name));
    // The page calls this hook from its browse button. Cancel gives an empty text, which the page
    // ignores, so the earlier library stays loaded.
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

// A number out of its range, or no number, keeps the dialog open on that field with its message.
void XmlObjectDialog::accept() {
    // Checked in this order, stopping at the first refusal: if scale and altitude are both wrong,
    // the first OK reports the scale alone.
    const std::pair<QLineEdit*, NumberRange> fields[] = {
        {scale_, xmlScaleRange}, {pitch_, xmlPitchRange}, {altitude_, xmlAltitudeRange}};
    for (const auto& [box, range] : fields) {
        const NumberEntry entry = readRealEntry(box->text().toStdString(), range);
        if (!entry.value) {
            messages_.showWarning(entry.refusal);
            box->setFocus();
            // With the whole text selected, the next keystroke replaces the refused entry.
            box->selectAll();
            return;
        }
    }
    QDialog::accept();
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
    // Reached only when the page number lies outside 0 to 3. The result then has empty texts and
    // no size.
    return {};
}

XmlObjectParams XmlObjectDialog::result() const {
    // Starting from the input preserves whatever this dialog has no field for, and the old size
    // when the page gives none.
    XmlObjectParams params = input_;
    params.scale = numberIn(scale_);
    params.pitch = numberIn(pitch_);
    params.altitude = numberIn(altitude_);
    params.altitudeIsAgl = agl_->isChecked();
    params.complexity = complexityKeyword(complexity_->currentText().toStdString());
    const XmlObjectChoice chosen = choice();
    params.className = chosen.className;
    params.name = chosen.name;
    params.guid = chosen.guid;
    params.mdlFile = chosen.mdlFile;
    // Only the MDL file and GUID pages set hasSize. With an input of 30 by 20, an object from the
    // list keeps 30 by 20, while an untouched GUID page gives 10 by 10. Copying without this test
    // would put the default 10 by 10 over the input's size for listed objects too.
    if (chosen.hasSize) {
        params.length = chosen.length;
        params.width = chosen.width;
    }
    return params;
}

} // namespace sylva
