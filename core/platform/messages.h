// The one channel through which Sylva tells the user something or asks a yes/no question.
// The editor shows message boxes, the batch command line writes to standard error and the
// tests record the texts, so every text can be asserted exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// The answers to the question about unsaved changes. Cancel (also Esc, or closing the box)
// leaves everything as it was.
enum class SaveChoice { Save, Discard, Cancel };

class Messages {
  public:
    virtual ~Messages() = default;
    // A message with an OK button.
    virtual void show(std::string_view text) = 0;
    // The same with the icon of a warning (a value refused, something to look at) or of an
    // error (something could not be done); only where it is shown do they differ.
    virtual void showWarning(std::string_view text) { show(text); }
    virtual void showError(std::string_view text) { show(text); }
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(std::string_view text) = 0;
    // The question about unsaved changes, with Save, Discard and Cancel buttons.
    virtual SaveChoice askSave(std::string_view text) = 0;
};

// Batch mode: every message goes to standard error; questions are answered No,
// since nobody is there to answer them.
class StandardErrorMessages final : public Messages {
  public:
    void show(std::string_view text) override;
    bool askYesNo(std::string_view text) override;
    SaveChoice askSave(std::string_view text) override;
};

// Tests: remembers every text in order and answers questions from a preset reply.
class RecordedMessages final : public Messages {
  public:
    void show(std::string_view text) override { shown.emplace_back(text); }
    void showWarning(std::string_view text) override {
        show(text);
        warnings.emplace_back(text);
    }
    void showError(std::string_view text) override {
        show(text);
        errors.emplace_back(text);
    }
    bool askYesNo(std::string_view text) override {
        asked.emplace_back(text);
        return reply;
    }
    // Save for a Yes reply, Discard for No, unless a choice is set.
    SaveChoice askSave(std::string_view text) override {
        asked.emplace_back(text);
        return saveChoice.value_or(reply ? SaveChoice::Save : SaveChoice::Discard);
    }

    // Every text shown, and those of them shown as warnings or errors.
    std::vector<std::string> shown;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> asked;
    bool reply = false;
    std::optional<SaveChoice> saveChoice;
};

// Replaces each "%s" of a message template, in order, by the given texts.
std::string formatMessage(std::string_view templateText, std::initializer_list<std::string_view> values);

} // namespace sylva
