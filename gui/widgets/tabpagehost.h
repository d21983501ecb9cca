// A tab control that hosts one child page per tab and gives each page back the control that
// had the focus when the user left it.
#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QVariant>
#include <vector>

namespace sylva {

class TabPageHost : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabPageHost(QWidget* parent = nullptr);
    ~TabPageHost() override;

    // Adds a tab at the end; the first page added is shown. A page that is not owned is handed
    // back (without a parent) when the host goes. -1 without a page.
    int addPage(const QString& text, const QVariant& userValue, QWidget* page, bool owned);
    QVariant userValue(int index) const;
    int currentPage() const { return currentIndex(); }

  signals:
    void pageLeft(int index);
    void pageEntered(int index);

  private:
    struct Page {
        QPointer<QWidget> widget;
        bool owned = false;
        QVariant userValue;
        QPointer<QWidget> focus;
    };

    void onFocusChanged(QWidget* now);
    void onCurrentChanged(int index);

    std::vector<Page> pages_;
    int shown_ = -1;
};

} // namespace sylva
