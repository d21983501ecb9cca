// Tab pages with their focus memory.
#include "gui/widgets/tabpagehost.h"

#include <QApplication>

namespace sylva {

// Remembers, for each page, the last child widget that had the focus and focuses it again when its
// tab becomes current. Focus changes anywhere in the application fill that memory, and tab changes
// read it. An entry in pages_ belongs to the tab with the same index, so tabs must be added
// through addPage and keep their order.
TabPageHost::TabPageHost(QWidget* parent) : QTabWidget(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    connect(this, &QTabWidget::currentChanged, this, &TabPageHost::onCurrentChanged);
}

TabPageHost::~TabPageHost() {
    // From the last page to the first, as they were added.
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        // Owned pages stay children for QWidget's destructor to delete; the others must be
        // detached before it runs.
        if (page->widget != nullptr && !page->owned) {
            removeTab(indexOf(page->widget));
            page->widget->setParent(nullptr);
        }
    }
}

int TabPageHost::addPage(const QString& text, const QVariant& userValue, QWidget* page, bool owned) {
    if (page == nullptr) {
        return -1;
    }
    // Recorded before addTab, which emits currentChanged for the first tab at once, so that
    // onCurrentChanged finds pages_[0].
    pages_.push_back(Page{page, owned, userValue, nullptr});
    const int index = addTab(page, text);
    if (shown_ < 0) {
        shown_ = currentIndex();
    }
    return index;
}

QVariant TabPageHost::userValue(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < pages_.size()
               ? pages_[static_cast<std::size_t>(index)].userValue
               : QVariant();
}

void TabPageHost::onFocusChanged(QWidget* now) {
    for (Page& page : pages_) {
        if (now != nullptr && page.widget != nullptr && page.widget->isAncestorOf(now)) {
            page.focus = now;
        }
    }
}

void TabPageHost::onCurrentChanged(int index) {
    if (shown_ >= 0 && shown_ != index) {
        emit pageLeft(shown_);
    }
    shown_ = index;
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        return;
    }
    if (QWidget* focus = pages_[static_cast<std::size_t>(index)].focus; focus != nullptr) {
        focus->setFocus(Qt::TabFocusReason);
    }
    emit pageEntered(index);
}

} // namespace sylva
