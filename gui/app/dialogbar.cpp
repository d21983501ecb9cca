// The dialog bar's controls.
#include "gui/app/dialogbar.h"

#include "core/library/objectlibrary.h"
#include "gui/app/librarynotice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace sylva {

// Builds the controls and ties the two choosers together: a new class refills the objects, and a
// new object announces the selection through selectionChanged. The library is held as a plain
// pointer, null until setLibrary(), and must outlive its use here. setLibrary() only stores it, so
// refillClasses() has to follow before the choosers show its contents.
DialogBar::DialogBar(QWidget* parent)
    : QWidget(parent), classes_(new QComboBox(this)), objects_(new QComboBox(this)),
      xmlParams_(new QPushButton(QStringLiteral("XML Params"), this)), tileName_(new QLineEdit(this)),
      libraryNotice_(new LibraryNotice(this)) {
    setObjectName(QStringLiteral("dialogBar"));
    classes_->setObjectName(QStringLiteral("classes"));
    objects_->setObjectName(QStringLiteral("xmlObjects"));
    tileName_->setObjectName(QStringLiteral("tileName"));
    xmlParams_->setObjectName(QStringLiteral("xmlParams"));
    classes_->setMinimumContentsLength(18);
    objects_->setMinimumContentsLength(24);
    // The width follows the minimum length set above, not the longest entry, so refilling with
    // long names does not stretch the bar.
    classes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    objects_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tileName_->setReadOnly(true);
    tileName_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000000000an.agn")) + 12);
    setTransparent(true);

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
    layout->addSpacing(8);
    layout->addWidget(libraryNotice_);
    layout->addStretch(1);

    connect(classes_, &QComboBox::currentIndexChanged, this, [this] { refillObjects(); });
    connect(objects_, &QComboBox::currentIndexChanged, this,
            [this] { emit selectionChanged(selectedClass(), selectedObject()); });
}

void DialogBar::refillClasses() {
    {
        // Clearing and the first addItem() both move the current index; unblocked, each would
        // refill the objects from a half-built list. The block ends before the single refill
        // below.
        const QSignalBlocker quiet(classes_);
        classes_->clear();
        if (library_ != nullptr) {
            for (const LibraryClass& c : library_->classes) {
                classes_->addItem(QString::fromStdString(c.name));
            }
        }
        classes_->setCurrentIndex(classes_->count() > 0 ? 0 : -1);
    }
    refillObjects();
}

void DialogBar::refillObjects() {
    {
        const QSignalBlocker quiet(objects_);
        objects_->clear();
        // Without a library, or when it has no class of that name, the chooser stays empty and an
        // empty object name is announced.
        const LibraryClass* chosen =
            library_ != nullptr ? library_->findClass(selectedClass().toStdString()) : nullptr;
        if (chosen != nullptr) {
            for (const LibraryItem& item : chosen->items) {
                objects_->addItem(QString::fromStdString(item.name));
            }
        }
        objects_->setCurrentIndex(objects_->count() > 0 ? 0 : -1);
    }
    emit selectionChanged(selectedClass(), selectedObject());
}

void DialogBar::selectOrAddClass(const QString& name) {
    const QSignalBlocker quiet(classes_);
    // A prefix is enough: "Barn" selects "Barnyard" if that is the first entry beginning so.
    int index = classes_->findText(name, Qt::MatchStartsWith);
    if (index < 0) {
        classes_->addItem(name);
        index = classes_->count() - 1;
        if (library_ != nullptr) {
            library_->classes.push_back(LibraryClass{"", name.toStdString(), 0.0f, 0.0f, {}});
        }
    }
    classes_->setCurrentIndex(index);
    // The blocked chooser has not told anyone of the new index, so the objects are refilled by
    // hand.
    refillObjects();
}

// When an entry matches, the guid, sizes and model file passed in are ignored; they serve only to
// fill a new item.
void DialogBar::selectOrAddObject(const QString& name, const QString& guid, float length, float width,
                                  const QString& mdlFile) {
    int index = objects_->findText(name, Qt::MatchStartsWith);
    if (index < 0) {
        // Adding to an empty chooser selects the entry at once, which would announce it before the
        // library holds the item.
        const QSignalBlocker quiet(objects_);
        objects_->addItem(name);
        index = objects_->count() - 1;
        // With no such class in the library, the name is added to the chooser alone.
        LibraryClass* owner =
            library_ != nullptr ? library_->findClass(selectedClass().toStdString()) : nullptr;
        if (owner != nullptr) {
            LibraryItem item;
            item.guid = guid.toStdString();
            item.name = name.toStdString();
            item.mdlFile = mdlFile.toStdString();
            item.length = length;
            item.width = width;
            owner->items.push_back(item);
        }
    }
    objects_->setCurrentIndex(index);
    // Announces the selection even when the index did not move.
    emit selectionChanged(selectedClass(), selectedObject());
}

QString DialogBar::selectedClass() const {
    return classes_->currentText();
}

QString DialogBar::selectedObject() const {
    return objects_->currentText();
}

void DialogBar::setTransparent(bool on) {
    transparent_ = on;
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(!on);
    update();
}

void DialogBar::showTileName(const QString& path) {
    // lastIndexOf() gives -1 for a missing separator, so a bare name is shown whole from position
    // 0. In "a\b/c.agn" the separators are at 1 and 3, and the text from 4 on, "c.agn", is shown.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    tileName_->setText(path.mid(slash + 1));
}

} // namespace sylva
