/*
 * Tests the path of a batch command line from raw arguments to exit status, and the help text
 * built from the same registered words. Argument lists go through parseBatchCommandLine, which
 * yields either steps or one problem text. BatchCommandLine then hands steps to a BatchCommands
 * object, replaced here by a recorder so that no real command runs. The help tests compare
 * moreCommandsText with a small registry of their own and with the shared one from
 * batchCommands().
 */
#include "core/app/batchcommandline.h"

#include "core/app/batchmessages.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

using namespace batchmessages;

// Records the commands as they run; "fail" asks the process to end with status 255.
class RecordingCommands final : public BatchCommands {
  public:
    // An empty result lets the run go on; a number ends it with that status. The command is
    // recorded before the check, so the one that ends the run also appears in the list.
    std::optional<int> run(const std::string& command, const std::string& parameter) override {
        ran.push_back(command + "(" + parameter + ")");
        if (command == "fail")
            return 255;
        return std::nullopt;
    }
    std::vector<std::string> ran;
};

// One row of the parser table. An empty problem means the arguments must parse, and only then are
// the steps compared.
struct ParseCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<std::string> arguments;
    std::vector<BatchStep> steps;
    std::string problem;
};

class BatchArguments : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BatchArguments, AreReadWholeBeforeAnythingRuns) {
    const ParseCase& c = GetParam();
    const BatchParse parse = parseBatchCommandLine(c.arguments);
    EXPECT_EQ(parse.problem, c.problem);
    // A refused command line is judged by its message alone; the steps the parser may have
    // gathered before the problem are left unchecked.
    if (c.problem.empty()) {
        EXPECT_EQ(parse.steps, c.steps);
    }
}

// Expected steps carry the word in lower case without dashes, while a parameter keeps its
// spelling: "-OPEN x/00332111232SU.BMP" gives "open" with the path unchanged. Messages quote the
// word as typed, dashes included. In UnknownWord, "-open t.bmp" is accepted first, then
// "-deleteVeg" is the problem reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchArguments,
    ::testing::Values(
        ParseCase{"UpperCaseWords",
                  {"-OPEN", "x/00332111232SU.BMP", "-SAVE"},
                  {{"open", "x/00332111232SU.BMP"}, {"save", ""}},
                  ""},
        ParseCase{"HelpWords", {"-help", "-h", "-?"}, {{"help", ""}, {"h", ""}, {"?", ""}}, ""},
        ParseCase{"VersionWords", {"--version", "-Version"}, {{"version", ""}, {"version", ""}}, ""},
        ParseCase{"MergesThenSave",
                  {"-merge", "t1an.agn", "-merge", "t2an.agn", "-save"},
                  {{"merge", "t1an.agn"}, {"merge", "t2an.agn"}, {"save", ""}},
                  ""},
        ParseCase{
            "DeleteWords",
            {"-deleteVegs", "-DeleteHouses", "-deleterowhouses", "-deleteLibObjects"},
            {{"deletevegs", ""}, {"deletehouses", ""}, {"deleterowhouses", ""}, {"deletelibobjects", ""}},
            ""},
        ParseCase{"DoubleDashIsACommandWord", {"--open", "a"}, {{"open", "a"}}, ""},
        ParseCase{"SlashStartsAPathNotACommand",
                  {"-open", "/tiles/00332111232su.bmp"},
                  {{"open", "/tiles/00332111232su.bmp"}},
                  ""},
        ParseCase{"Nothing", {}, {}, ""},
        ParseCase{"UnknownWord",
                  {"-open", "t.bmp", "-deleteVeg", "-autoveg", "-save"},
                  {},
                  formatMessage(unknownCommandNear, {"-deleteVeg", "deleteVegs"})},
        ParseCase{"TypoInAnyCase",
                  {"--OPTIMIZE"},
                  {},
                  formatMessage(unknownCommandNear, {"--OPTIMIZE", "optimise"})},
        ParseCase{"ShortUnknownWordGetsNoGuess", {"-x"}, {}, formatMessage(unknownCommand, {"-x"})},
        ParseCase{"UnknownWordWithAParameter",
                  {"-frobnicate", "x"},
                  {},
                  formatMessage(unknownCommand, {"-frobnicate"})},
        ParseCase{"LoneDash", {"-", "x"}, {}, formatMessage(unknownCommand, {"-"})},
        ParseCase{"MissingParameterAtTheEnd",
                  {"-open", "a", "-merge"},
                  {},
                  formatMessage(missingParameter, {"-merge", "<filename>"})},
        ParseCase{"CommandWhereAParameterWasExpected",
                  {"-open", "-save", "x"},
                  {},
                  formatMessage(commandInsteadOfParameter, {"-open", "<filename>", "-save"})},
        ParseCase{"StrayParameter", {"-save", "x.bmp"}, {}, formatMessage(strayParameter, {"x.bmp"})},
        ParseCase{"LonePlainArgument", {"file.bmp"}, {}, formatMessage(strayParameter, {"file.bmp"})},
        ParseCase{"ParameterlessWordTakesNone",
                  {"-autoveg", "forest.bmp"},
                  {},
                  formatMessage(strayParameter, {"forest.bmp"})}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Walks the shared registry instead of a fixed list, so a newly registered word with a parameter
// is covered without a change here.
TEST(BatchArgumentsTest, EveryWordThatTakesAParameterIsRefusedWithoutIt) {
    for (const CommandSpec& spec : batchCommands().all()) {
        if (!spec.takesParameter())
            continue;
        // Appended, as below: GCC 12 at -O3 warns falsely of an overlapping copy in `"-" + string`.
        const std::string word = std::string("-").append(spec.word);
        // With the word as the last argument there is nothing left to take as its parameter.
        EXPECT_EQ(parseBatchCommandLine({word}).problem,
                  formatMessage(missingParameter, {word, spec.parameter}));
        // An argument starting with a dash is not swallowed as the parameter, and the message
        // repeats it with both dashes.
        EXPECT_EQ(parseBatchCommandLine({word, "--save"}).problem,
                  formatMessage(commandInsteadOfParameter, {word, spec.parameter, "--save"}));
    }
}

// "fail" returns 255, which becomes the result of the whole run, and "save" after it is never
// reached.
TEST(BatchCommandLineTest, RunsTheStepsInOrderUntilOneEndsTheRun) {
    RecordingCommands commands;
    BatchCommandLine commandLine(commands);
    EXPECT_EQ(commandLine.run({{"open", "a"}, {"fail", "x"}, {"save", ""}}), 255);
    EXPECT_EQ(commands.ran, (std::vector<std::string>{"open(a)", "fail(x)"}));
}

TEST(BatchHelpTest, ListsEveryRegisteredWordNotInTheUsageTextOnItsOwnLine) {
    // A local registry keeps the expected text independent of the words the program registers.
    CommandRegistry registry;
    // With inUsageText set, this word must be missing from the list, which is why the expected
    // text begins with "tidy".
    registry.add({.id = "batch.open",
                  .word = "open",
                  .parameter = "<filename>",
                  .help = "Opens",
                  .inUsageText = true});
    registry.add({.id = "batch.tidy", .word = "tidy", .help = "Tidies the tile"});
    registry.add(
        {.id = "batch.importVector", .word = "importVector", .parameter = "<file>", .help = "Imports"});
    const std::string text = moreCommandsText(registry);
    EXPECT_TRUE(text.starts_with("More commands: \n"
                                 "    -tidy\t\t\tTidies the tile \n"
                                 "    -importVector <file>\tImports \n"
                                 " \nExamples: \n"))
        << text;
}

TEST(BatchHelpTest, TheWordsTheSubsystemsRegisterReachTheParserAndTheHelp) {
    const std::string help = moreCommandsText();
    for (const char* word : {"render", "forEach", "dryRun", "version"}) {
        const CommandSpec* spec = batchCommands().findWord(word);
        // An assertion rather than an expectation, because spec is dereferenced below.
        ASSERT_NE(spec, nullptr) << word;
        EXPECT_NE(help.find(std::string("    -").append(word)), std::string::npos) << word;
        std::vector<std::string> arguments{std::string("-").append(word)};
        // Any text will do, since the arguments are only parsed and nothing runs; without it the
        // parser would report a missing parameter.
        if (spec->takesParameter())
            arguments.push_back("p");
        EXPECT_TRUE(parseBatchCommandLine(arguments).ok()) << word;
    }
    // The usage text explains these; the list does not repeat them.
    EXPECT_EQ(help.find("-open"), std::string::npos);
    // The tab ties the search to a list entry, so the word may still occur elsewhere in the help.
    EXPECT_EQ(help.find("-deleteVegs\t"), std::string::npos);
}

} // namespace
} // namespace sylva
