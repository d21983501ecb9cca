// The Open by Coordinates dialog's controls over its form.
#include "gui/tiles/openbycoordinatesdialog.h"

#include "core/tiles/simulatorposition.h"
#include "gui/widgets/selectfolderdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace sylva {

namespace {

// Keeps the controls in step with an OpenByCoordinatesForm, which holds the values. A change to a
// coordinate or hemisphere goes to the form, and showForm then writes the form's state back to the
// controls, so the tile name follows. Because showForm itself changes controls, the coordinate,
// hemisphere and tile name handlers listen only to signals that user input sends. The hemisphere
// boxes put the positive side at index 0 and the negative at 1, an order that the handlers and
// showForm both rely on.
QComboBox* hemisphereBox(const char* positive, const char* negative, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems({QString::fromLatin1(positive), QString::fromLatin1(negative)});
    return box;
}

// Puts several widgets into one field of the form layout. Adding them to the layout makes the
// holder their parent, whichever parent they were created with.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    // Without margins the widgets line up with the fields that stand alone in their row.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    return holder;
}

} // namespace

OpenByCoordinatesDialog::OpenByCoordinatesDialog(OpenByCoordinatesForm form, SimulatorConnection& simulator,
                                                 Messages& messages, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), simulator_(simulator), folder_(new QLineEdit(this)),
      browse_(new QPushButton(QStringLiteral("..."), this)), scan_(new QCheckBox(this)),
      latitude_(new QLineEdit(this)), latitudeHemisphere_(hemisphereBox("N", "S", this)),
      longitude_(new QLineEdit(this)), longitudeHemisphere_(hemisphereBox("E", "W", this)),
      getFromFs_(new QPushButton(QStringLiteral("Get from FS"), this)), tileName_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("openByCoordinatesDialog"));
    setWindowTitle(QStringLiteral("Open by Coordinates"));
    // The qualified name is needed: inside the class, plain chooseFolder means this member, which
    // would then call itself without end. The lambda refers to messages, which must outlive the
    // dialog.
    chooseFolder = [this, &messages](const QString& start) {
        return sylva::chooseFolder(messages, start, this);
    };
    browse_->setMaximumWidth(32);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Textures folder:"), row(this, {folder_, browse_}));
    layout->addRow(QStringLiteral("Scan subdirs:"), scan_);
    layout->addRow(QStringLiteral("Latitude:"), row(this, {latitude_, latitudeHemisphere_}));
    layout->addRow(QStringLiteral("Longtitude:"), row(this, {longitude_, longitudeHemisphere_}));
    layout->addRow(QString(), getFromFs_);
    layout->addRow(QStringLiteral("Tile name:"), tileName_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Fills the controls before the handlers are connected, so the first values do not pass back
    // through them.
    showForm();
    // textEdited is sent for typing but not for setText, so the rewrite in showForm does not call
    // this handler again.
    connect(latitude_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setLatitudeText(text.toStdString());
        showForm();
    });
    connect(longitude_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.setLongitudeText(text.toStdString());
        showForm();
    });
    // activated is sent only when the user picks an entry, not by setCurrentIndex in showForm.
    // Index 1 is S.
    connect(latitudeHemisphere_, &QComboBox::activated, this, [this](int index) {
        form_.setSouth(index == 1);
        showForm();
    });
    connect(longitudeHemisphere_, &QComboBox::activated, this, [this](int index) {
        form_.setWest(index == 1);
        showForm();
    });
    // textChanged is needed here, since the browse button fills the field with setText and that
    // folder must reach the form too.
    connect(folder_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.folder = text.toStdString(); });
    connect(scan_, &QCheckBox::toggled, this, [this](bool on) { form_.scanSubfolders = on; });
    // Does not call showForm, so the other fields are not rewritten while a name is being typed.
    connect(tileName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.setTileName(text.toStdString()); });
    connect(getFromFs_, &QPushButton::clicked, this, &OpenByCoordinatesDialog::getFromSimulator);
    connect(browse_, &QPushButton::clicked, this, [this] {
        // The member is looked up at each click, so a chooser set after construction takes effect.
        const QString chosen = chooseFolder(folder_->text());
        if (!chosen.isEmpty()) {
            folder_->setText(chosen);
        }
    });
}

// Copies the whole form into the controls. The folder field and the scan box do signal changes
// made here, but their handlers only store the value the form already has.
void OpenByCoordinatesDialog::showForm() {
    const auto show = [](QLineEdit* edit, const std::string& text) {
        // Rewriting an unchanged text would move the cursor under the user's hands.
        if (edit->text().toStdString() != text) {
            edit->setText(QString::fromStdString(text));
        }
    };
    show(folder_, form_.folder);
    scan_->setChecked(form_.scanSubfolders);
    show(latitude_, form_.latitudeText());
    show(longitude_, form_.longitudeText());
    latitudeHemisphere_->setCurrentIndex(form_.south() ? 1 : 0);
    longitudeHemisphere_->setCurrentIndex(form_.west() ? 1 : 0);
    show(tileName_, form_.tileName());
}

void OpenByCoordinatesDialog::getFromSimulator() {
    // When no position can be read, the form and the fields stay as they are.
    if (const std::optional<SimulatorPosition> position = readSimulatorPosition(simulator_)) {
        form_.setPosition(position->latitude, position->longitude);
        showForm();
    }
}

} // namespace sylva
