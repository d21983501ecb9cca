// The Randomiser dialog's layout.
#include "gui/settings/randomiserdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sylva {

namespace {

struct Box {
    const char* text;
    const char* name;
    bool RandomiserChoices::*choice;
};

} // namespace

RandomiserDialog::RandomiserDialog(TileDocument& document, Messages& messages, QWidget* parent)
    : QDialog(parent), document_(document), controls_(messages) {
    setObjectName(QStringLiteral("randomiserDialog"));
    setWindowTitle(QStringLiteral("Randomiser"));
    auto* layout = new QGridLayout(this);
    const struct {
        const char* title;
        std::initializer_list<Box> boxes;
    } groups[] = {
        {"Houses",
         {{"Randomise Order", "shuffleHouses", &RandomiserChoices::shuffleHouses},
          {"Delete to limit", "limitHouses", &RandomiserChoices::limitHouses},
          {"Delete to all limits", "allLimitsHouses", &RandomiserChoices::allLimitsHouses}}},
        {"Row Houses",
         {{"Randomise Order", "shuffleRowHouses", &RandomiserChoices::shuffleRowHouses},
          {"Delete to limit", "limitRowHouses", &RandomiserChoices::limitRowHouses},
          {"Delete to all limits", "allLimitsRowHouses", &RandomiserChoices::allLimitsRowHouses}}},
        {"Library Objects",
         {{"Randomise Order", "shuffleLibObjects", &RandomiserChoices::shuffleLibObjects},
          {"Delete to limit", "limitLibObjects", &RandomiserChoices::limitLibObjects}}},
        {"Vegetation Areas",
         {{"Randomise Order", "shuffleVegAreas", &RandomiserChoices::shuffleVegAreas},
          {"Delete to limit", "limitVegAreas", &RandomiserChoices::limitVegAreas}}},
    };
    int at = 0;
    for (const auto& group : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), this);
        auto* boxLayout = new QGridLayout(box);
        int row = 0;
        for (const Box& b : group.boxes) {
            auto* check = new QCheckBox(QString::fromUtf8(b.text), box);
            check->setObjectName(QString::fromUtf8(b.name));
            boxLayout->addWidget(check, row++, 0, 1, 2);
            const auto choice = b.choice;
            controls_.check(
                check, [this, choice] { return choices_.*choice; },
                [this, choice](bool on) { choices_.*choice = on; });
        }
        if (at == 3) {
            const struct {
                const char* label;
                const char* name;
                float RandomiserChoices::*amount;
            } amounts[] = {{"Rand Move", "move", &RandomiserChoices::move},
                           {"Rand Resize", "resize", &RandomiserChoices::resize}};
            for (const auto& a : amounts) {
                boxLayout->addWidget(new QLabel(QString::fromUtf8(a.label), box), row, 0);
                auto* edit = new QLineEdit(box);
                edit->setObjectName(QString::fromUtf8(a.name));
                edit->setMaximumWidth(80);
                boxLayout->addWidget(edit, row++, 1);
                const auto amount = a.amount;
                controls_.real(
                    edit, [this, amount] { return choices_.*amount; },
                    [this, amount](float value) { choices_.*amount = value; });
            }
        }
        layout->addWidget(box, at / 2, at % 2);
        ++at;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    controls_.refresh();
}

void RandomiserDialog::accept() {
    document_.edit(DocumentChange::Objects | DocumentChange::Selection,
                   [this](AutogenTile& tile) { runRandomiser(tile, choices_); });
    QDialog::accept();
}

} // namespace sylva
