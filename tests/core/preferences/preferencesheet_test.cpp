// The sheet's protocol: code 0 reaches every page that has been shown, code 1 only the sender's
// partner; OK saves the settings and marks a tile with a file; Cancel stores nothing.
#include "core/preferences/forestdetectionpage.h"
#include "core/preferences/generalpage.h"
#include "core/preferences/houselinepage.h"
#include "core/preferences/preferencesheet.h"
#include "core/preferences/rotatepages.h"
#include "core/settings/settingsfile.h"
#include "fixtures/tilesetup.h"
#include "previewfixture.h"

#include "core/document/tiledocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// A page that records what reaches it.
class ProbePage final : public PreferencePage {
  public:
    // Takes the address of a pointer, not a page, so that a test can create this page first and
    // name its partner later.
    explicit ProbePage(const PreferencePage** partner = nullptr) : partner_(partner) {}
    std::string title() const override { return "Probe"; }
    void apply() override { ++applied; }
    bool answerPartner(const PreferencePage& sender) override {
        // Compares identity, not type: only the very page the pointer names at this moment counts
        // as the partner. Without a partner, every sender is refused.
        if (partner_ == nullptr || &sender != *partner_) {
            return false;
        }
        ++answered;
        return true;
    }
    void cancel() override { ++cancelled; }

    int applied = 0;
    int answered = 0;
    int cancelled = 0;

  private:
    const PreferencePage** partner_;
};

// A sheet without pages on a session that has no settings environment. The sheet comes last
// because it is built on the document; each test adds the pages it needs.
class PreferenceSheetTest : public testing::Test {
  protected:
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
    PreferenceSheet sheet{document};
};

TEST_F(PreferenceSheetTest, ApplyReachesOnlyShownPages) {
    // The sheet takes ownership of the page and hands back a reference to it, through which the
    // test reads the counters.
    auto& shown = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>()));
    auto& hidden = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>()));
    shown.show();
    sheet.querySiblings(SiblingQuery::Apply, nullptr);
    EXPECT_EQ(shown.applied, 1);
    EXPECT_EQ(hidden.applied, 0);
}

TEST_F(PreferenceSheetTest, PartnerUpdateReachesOnlyThePartnerOfTheSender) {
    // Still null while the partner page is built, because the source page does not exist yet; the
    // assignment below fills it in before any message is sent.
    const PreferencePage* sender = nullptr;
    auto& partner = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>(&sender)));
    auto& bystander = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>()));
    auto& stranger = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>()));
    auto& source = static_cast<ProbePage&>(sheet.add(std::make_unique<ProbePage>()));
    sender = &source;
    for (PreferencePage* page :
         {static_cast<PreferencePage*>(&partner), static_cast<PreferencePage*>(&bystander),
          static_cast<PreferencePage*>(&source)}) {
        page->show();
    }
    // The source is shown as well, yet must not count its own message. The stranger is never
    // shown.
    sheet.querySiblings(SiblingQuery::PartnerUpdate, &source);
    EXPECT_EQ(partner.answered, 1);
    EXPECT_EQ(bystander.answered + stranger.answered + source.answered, 0);
    EXPECT_EQ(partner.applied + bystander.applied, 0) << "code 1 stores nothing";

    // The same message from a page that is not the partner must leave the count at 1.
    sheet.querySiblings(SiblingQuery::PartnerUpdate, &bystander);
    EXPECT_EQ(partner.answered, 1) << "only its own partner's news";
}

// Setting the step sends the partner message through the sheet by itself, without a call to
// querySiblings here. The rotate page takes the 12 at once, while the stored step keeps its 5
// until OK.
TEST_F(PreferenceSheetTest, RotatePrefsStepReachesTheRotatePageButNotTheLinePages) {
    test::RecordingSheetView view;
    auto& rotate = static_cast<RotatePage&>(sheet.add(std::make_unique<RotatePage>(document, view)));
    auto& line =
        static_cast<HouseLinePage&>(sheet.add(std::make_unique<HouseLinePage>(document, ObjectKind::House)));
    auto& prefs = static_cast<RotatePrefsPage&>(sheet.add(std::make_unique<RotatePrefsPage>(document)));
    rotate.show();
    line.show();
    prefs.show();
    const ObjectLineSettings before = document.session().settings.houseLine;
    prefs.setStep(12.0f);
    EXPECT_EQ(rotate.step, 12.0f);
    EXPECT_EQ(document.session().settings.rotate, 5.0f) << "stored only by OK";
    // Turns by the new step, not the stored one: from 0 to 12 degrees.
    rotate.clockwise();
    EXPECT_EQ(rotate.choices.angle, 12.0f);
    // The line page was shown, but applying it must store what it showed at the start, with
    // nothing taken over from the step.
    line.apply();
    EXPECT_EQ(document.session().settings.houseLine, before);
}

TEST_F(PreferenceSheetTest, OkMarksOnlyATileWithAFile) {
    // The new document has no file yet, so OK has nothing to mark.
    sheet.accept();
    EXPECT_FALSE(document.isModified());
    std::string pattern = (std::filesystem::temp_directory_path() / "sylva-sheet-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // Writing gives the document its file and leaves it unmodified. The folder is removed before
    // the second OK, so marking the tile must not depend on the file still being there.
    ASSERT_TRUE(document.writeTile(folder / "003321112320000an.agn").ok());
    std::filesystem::remove_all(folder);
    sheet.accept();
    EXPECT_TRUE(document.isModified());
}

TEST_F(PreferenceSheetTest, CancelStoresNothing) {
    auto& general = static_cast<GeneralPage&>(sheet.add(std::make_unique<GeneralPage>(document, nullptr)));
    general.show();
    // Changed on the page only; the default of 10 must survive the rejected sheet.
    general.recentFiles = 3;
    sheet.reject();
    EXPECT_EQ(document.session().settings.recentFiles, 10);
}

// Uses a session with a real settings folder, unlike the fixture, so that OK writes an ini file
// that can be read back.
TEST(PreferenceSheetSaving, OkSavesEverySettingAlsoOfPagesNeverShown) {
    std::string pattern = (fs::temp_directory_path() / "sylva-sheet-ok-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    SettingsEnvironment environment{folder.string(), "", folder / "secret.key"};
    RecordedMessages messages;
    Session session(messages, environment);
    TileDocument document(session);
    document.editableSession().settings.autoVeg.number = 321; // changed elsewhere, its page never shown
    PreferenceSheet sheet(document);
    auto& general = static_cast<GeneralPage&>(sheet.add(std::make_unique<GeneralPage>(document, nullptr)));
    // Added but never shown, so its apply is not called; its step must still reach the file with
    // the value from the session, 5.
    sheet.add(std::make_unique<RotatePrefsPage>(document));
    general.show();
    general.recentFiles = 17;
    sheet.accept();

    std::ifstream in(folder / "Sylva.ini");
    const std::string ini(std::istreambuf_iterator<char>(in), {});
    // The three entries stand for three ways into the file: edited on a shown page, changed
    // without any page in the sheet, and left at its default behind a page never shown.
    EXPECT_NE(ini.find("RecentFiles=17"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Number=321"), std::string::npos);
    EXPECT_NE(ini.find("Rotate=5.000000"), std::string::npos);
    fs::remove_all(folder);
}

} // namespace
} // namespace sylva
