// Messages of the editor: message boxes with an OK button and the icon of their kind, questions
// with Yes and No.
#pragma once

#include "core/platform/messages.h"

class QWidget;

namespace sylva {

class QtMessages final : public Messages {
  public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(std::string_view text) override;
    void showWarning(std::string_view text) override;
    void showError(std::string_view text) override;
    bool askYesNo(std::string_view text) override;
    SaveChoice askSave(std::string_view text) override;

  private:
    QWidget* parent_;
};

} // namespace sylva
