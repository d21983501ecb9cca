// The widgets of the "Sylva", "Houses and row houses", "Library objects", "XML Objects" and
// "Rotate Prefs" pages: plain settings without a preview.
#pragma once

#include "core/preferences/generalpage.h"
#include "core/preferences/housespage.h"
#include "core/preferences/librarypage.h"
#include "core/preferences/rotatepages.h"
#include "core/preferences/xmlobjectspage.h"
#include "gui/settings/pagewidget.h"

namespace sylva {

class GeneralPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    GeneralPageWidget(GeneralPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class HousesPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    HousesPageWidget(HousesPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class LibraryPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    LibraryPageWidget(LibraryPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class XmlObjectsPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    XmlObjectsPageWidget(XmlObjectsPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class RotatePrefsPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    RotatePrefsPageWidget(RotatePrefsPage& page, const PageEnvironment& environment,
                          QWidget* parent = nullptr);
};

} // namespace sylva
