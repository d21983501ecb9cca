// The XML object parameter dialog's pages.
#include "gui/library/xmlobjectpages.h"

#include "core/library/objectlibrary.h"
#include "core/library/xmlobjectparams.h"
#include "core/platform/atomicfile.h"
#include "core/platform/guid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace sylva {

namespace {

// Offers four ways of naming an object, each ending in a choice() that packs the page's widgets
// into an XmlObjectChoice. The list page works on the caller's libraries and refills its object
// box when the class changes, while the library page parses a chosen file into a LibraryClass of
// its own. Both find the GUID by looking up the object's name in that data. The MDL file and GUID
// pages take typed text instead, file the object under the custom library class and supply a size.
QDoubleSpinBox* sizeBox(QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    // A double spin box stops at 99.99 by default, so larger sizes need this range.
    box->setRange(0.0, 100000.0);
    box->setDecimals(3);
    box->setValue(10.0);
    return box;
}

// The edit and the button are created as children of the page, but adding them to this layout
// makes the holder their parent. They are then deleted with the holder.
QWidget* withButton(QWidget* parent, QLineEdit* edit, QPushButton* button) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(button);
    return holder;
}

// A library may hold several objects of one name; the first one is meant.
std::string guidOfFirstNamed(const LibraryClass& library, const std::string& name) {
    // The comparison is exact and case-sensitive, unlike the prefix search in preselect(). A name
    // that is not found gives an empty GUID.
    const auto item = std::find_if(library.items.begin(), library.items.end(),
                                   [&name](const LibraryItem& candidate) { return candidate.name == name; });
    return item == library.items.end() ? std::string() : item->guid;
}

std::string text(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

} // namespace

// library_ refers to the caller's vector, which must outlive the page. Its order must not change
// either, because a row of the class box is used directly as an index into it.
SelectFromListPage::SelectFromListPage(const std::vector<LibraryClass>& classes, QWidget* parent)
    : QWidget(parent), library_(classes), classes_(new QComboBox(this)), objects_(new QComboBox(this)) {
    setObjectName(QStringLiteral("selectFromListPage"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("XML Class:"), classes_);
    layout->addRow(QStringLiteral("Object:"), objects_);
    for (const LibraryClass& c : library_) {
        classes_->addItem(QString::fromStdString(c.name));
    }
    classes_->setCurrentIndex(classes_->count() > 0 ? 0 : -1);
    // Called by hand because the signal is connected only afterwards. Connected earlier, the first
    // addItem would already trigger a refill, as it makes row 0 current.
    refillObjects();
    connect(classes_, &QComboBox::currentIndexChanged, this, [this] { refillObjects(); });
}

void SelectFromListPage::refillObjects() {
    objects_->clear();
    const int index = classes_->currentIndex();
    // The index is -1 when there are no classes. The object box has been cleared by then and stays
    // empty.
    if (index < 0 || static_cast<std::size_t>(index) >= library_.size()) {
        return;
    }
    for (const LibraryItem& item : library_[static_cast<std::size_t>(index)].items) {
        objects_->addItem(QString::fromStdString(item.name));
    }
    objects_->setCurrentIndex(objects_->count() > 0 ? 0 : -1);
}

void SelectFromListPage::preselect(const QString& className, const QString& objectName) {
    // An empty text is the beginning of every name, so it is ruled out separately and leaves the
    // selection alone, as does a text without a match. With the classes Bridges and Buildings, "b"
    // selects Bridges and "bui" selects Buildings.
    if (const int c = classes_->findText(className, Qt::MatchStartsWith); c >= 0 && !className.isEmpty()) {
        classes_->setCurrentIndex(c);
    }
    // The class has to be set first: changing it refills the object box at once, so this search
    // already runs over the objects of the new class.
    if (const int o = objects_->findText(objectName, Qt::MatchStartsWith); o >= 0 && !objectName.isEmpty()) {
        objects_->setCurrentIndex(o);
    }
}

XmlObjectChoice SelectFromListPage::choice() const {
    XmlObjectChoice choice;
    choice.className = classes_->currentText().toStdString();
    choice.name = objects_->currentText().toStdString();
    const int index = classes_->currentIndex();
    // Without a class or an object there is nothing to look up, and the GUID stays empty.
    if (index >= 0 && objects_->currentIndex() >= 0) {
        choice.guid = guidOfFirstNamed(library_[static_cast<std::size_t>(index)], choice.name);
    }
    return choice;
}

AddCustomLibraryPage::AddCustomLibraryPage(QWidget* parent)
    : QWidget(parent), file_(new QLineEdit(this)), browse_(new QPushButton(QStringLiteral("..."), this)),
      objects_(new QComboBox(this)) {
    setObjectName(QStringLiteral("addCustomLibraryPage"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("XML File:"), withButton(this, file_, browse_));
    layout->addRow(QStringLiteral("Object:"), objects_);
    // Read-only, so the user cannot type a path whose library was never loaded.
    file_->setReadOnly(true);
    connect(browse_, &QPushButton::clicked, this, [this] {
        // An unset hook counts as Cancel; calling an empty std::function would throw.
        const QString chosen = chooseFile ? chooseFile(QStringLiteral("Select XML library")) : QString();
        if (!chosen.isEmpty()) {
            loadLibrary(chosen);
        }
    });
}

void AddCustomLibraryPage::loadLibrary(const QString& path) {
    file_->setText(path);
    objects_->clear();
    std::string bytes;
    // A file that cannot be read replaces the earlier library with a default LibraryClass, so no
    // object of the old file can still be chosen. The path that was tried remains in the box.
    library_ = readWholeFile(path.toStdString(), bytes)
                   ? parseObjectLibrary(bytes, libraryNameOf(path.toStdString()))
                   : LibraryClass{};
    for (const LibraryItem& item : library_.items) {
        // Unnamed items stay in library_ but are not offered, so a row is no index into the items.
        // If the first item is unnamed and the second is called A, row 0 shows A, which is
        // items[1]. That is why choice() searches by name.
        if (!item.name.empty()) {
            objects_->addItem(QString::fromStdString(item.name));
        }
    }
    objects_->setCurrentIndex(objects_->count() > 0 ? 0 : -1);
}

QString AddCustomLibraryPage::libraryPath() const {
    return file_->text();
}

XmlObjectChoice AddCustomLibraryPage::choice() const {
    XmlObjectChoice choice;
    choice.className = library_.name;
    choice.name = objects_->currentText().toStdString();
    choice.guid = guidOfFirstNamed(library_, choice.name);
    return choice;
}

AddMdlFilePage::AddMdlFilePage(QWidget* parent)
    : QWidget(parent), mdl_(new QLineEdit(this)), browse_(new QPushButton(QStringLiteral("..."), this)),
      guid_(new QLineEdit(this)), generate_(new QPushButton(QStringLiteral("Generate"), this)),
      name_(new QLineEdit(this)), length_(sizeBox(this)), width_(sizeBox(this)) {
    setObjectName(QStringLiteral("addMdlFilePage"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("MDL File:"), withButton(this, mdl_, browse_));
    layout->addRow(QStringLiteral("GUID:"), withButton(this, guid_, generate_));
    layout->addRow(QStringLiteral("Name:"), name_);
    layout->addRow(QStringLiteral("Length:"), length_);
    layout->addRow(QStringLiteral("Width:"), width_);
    connect(browse_, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFile ? chooseFile(QStringLiteral("Select MDL file")) : QString();
        if (!chosen.isEmpty()) {
            mdl_->setText(chosen);
        }
    });
    // Each press replaces whatever the GUID box holds, a typed GUID included.
    connect(generate_, &QPushButton::clicked, this,
            [this] { guid_->setText(QString::fromStdString(newGuid())); });
}

XmlObjectChoice AddMdlFilePage::choice() const {
    // The values follow the order of the members in XmlObjectChoice. The first four are all texts,
    // so swapping two of them, here or in the struct, would still compile. The closing true is
    // hasSize, which makes the dialog take over length and width.
    return {customLibraryClassName,
            text(name_),
            text(guid_),
            libraryMdlPath(text(mdl_)),
            static_cast<float>(length_->value()),
            static_cast<float>(width_->value()),
            true};
}

AddGuidPage::AddGuidPage(QWidget* parent)
    : QWidget(parent), guid_(new QLineEdit(this)), name_(new QLineEdit(this)), length_(sizeBox(this)),
      width_(sizeBox(this)) {
    setObjectName(QStringLiteral("addGuidPage"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("GUID:"), guid_);
    layout->addRow(QStringLiteral("Name:"), name_);
    layout->addRow(QStringLiteral("Length:"), length_);
    layout->addRow(QStringLiteral("Width:"), width_);
}

XmlObjectChoice AddGuidPage::choice() const {
    // The empty braces stand in the place of mdlFile: this object is known by its GUID and brings
    // no model file.
    return {customLibraryClassName,
            text(name_),
            text(guid_),
            {},
            static_cast<float>(length_->value()),
            static_cast<float>(width_->value()),
            true};
}

} // namespace sylva
