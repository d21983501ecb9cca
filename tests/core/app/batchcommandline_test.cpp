#include "core/app/batchcommandline.h"

#include <gtest/gtest.h>

#include <map>

namespace sylva {
namespace {

// Records the commands as they run; "fail" asks the process to end with status 255.
class RecordingCommands final : public BatchCommands {
  public:
    std::optional<int> run(const std::string& command, const std::string& parameter) override {
        ran.push_back(command + "(" + parameter + ")");
        if (command == "fail")
            return 255;
        return std::nullopt;
    }
    std::vector<std::string> ran;
};

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> expectedRuns;
    int expectedStatus;
};

class BatchArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(BatchArguments, RunTheCommandsInOrder) {
    const ArgumentCase& c = GetParam();
    RecordingCommands commands;
    BatchCommandLine commandLine(commands);
    EXPECT_EQ(commandLine.run(c.arguments), c.expectedStatus);
    EXPECT_EQ(commands.ran, c.expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchArguments,
    ::testing::Values(
        ArgumentCase{"UpperCaseWords",
                     {"-OPEN", "x/00332111232SU.BMP", "-SAVE"},
                     {"open(x/00332111232SU.BMP)", "save()"},
                     0},
        ArgumentCase{"LoneOpenNeverRuns", {"-open"}, {}, 0},
        ArgumentCase{"LonePlainArgumentDoesNothing", {"file.bmp"}, {}, 0},
        ArgumentCase{"HelpRunsAtOnce", {"-help"}, {"help()"}, 0},
        ArgumentCase{"ShortHelpWords", {"-h", "-?"}, {"h()", "?()"}, 0},
        ArgumentCase{"TwoOpensRunInTurn", {"-open", "a", "-open", "b"}, {"open(a)", "open(b)"}, 0},
        ArgumentCase{"FlagReplacesPendingCommand", {"-open", "-save", "x"}, {"save()"}, 0},
        ArgumentCase{"MergesThenSave",
                     {"-merge", "t1an.agn", "-merge", "t2an.agn", "-save"},
                     {"merge(t1an.agn)", "merge(t2an.agn)", "save()"},
                     0},
        ArgumentCase{"DeleteWordsRunAtOnce",
                     {"-deleteVegs", "-DeleteHouses", "-deleterowhouses", "-deleteLibObjects"},
                     {"deletevegs()", "deletehouses()", "deleterowhouses()", "deletelibobjects()"},
                     0},
        ArgumentCase{"DoubleDashIsACommandWord", {"--open", "a"}, {"open(a)"}, 0},
        ArgumentCase{"SlashStartsAPathNotACommand",
                     {"-open", "/tiles/00332111232su.bmp"},
                     {"open(/tiles/00332111232su.bmp)"},
                     0},
        ArgumentCase{
            "UnknownWordTakesItsParameter", {"-frobnicate", "x", "-save"}, {"frobnicate(x)", "save()"}, 0},
        ArgumentCase{"FailureEndsTheRun", {"-fail", "x", "-save"}, {"fail(x)"}, 255},
        ArgumentCase{"LoneDashIsAnEmptyWord", {"-", "x"}, {}, 0}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

TEST(BatchCommandWords, ParameterlessSetIsExact) {
    for (const char* word : {"save", "autoveg", "optimise", "?", "h", "help", "deletevegs", "deletehouses",
                             "deleterowhouses", "deletelibobjects"})
        EXPECT_TRUE(takesNoParameter(word)) << word;
    for (const char* word : {"open", "merge", "compilexml", "render", "Save", ""})
        EXPECT_FALSE(takesNoParameter(word)) << word;
}

} // namespace
} // namespace sylva
