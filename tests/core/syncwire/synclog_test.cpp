// The sync log keeps its lines end to end in blocks: every line must come back exactly, wherever
// the block borders fall.
#include "core/syncwire/synclog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sylva {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Lines that fill a block exactly, empty lines (after a full block, between, before and after a
// line longer than a block), rows across many block borders, and bytes that are no text.
std::vector<std::string> awkwardLines() {
    std::vector<std::string> lines(2048, std::string(32, 'f'));
    lines.insert(lines.end(), {"", ">> https://sync.example/sync?action=getlist", ""});
    for (int i = 0; i < 40000; ++i)
        lines.push_back("<< 01230123012301" + std::to_string(i % 4) + ",x,2007010100000" +
                        std::to_string(i % 10));
    lines.emplace_back("");
    lines.emplace_back((std::size_t{1} << 20) + 5, 'a');
    lines.emplace_back("");
    lines.emplace_back("<< after the long line \xff\xfe not text");
    return lines;
}

TEST(SyncLog, GivesBackEveryLineByteForByte) {
    const std::vector<std::string> lines = awkwardLines();
    SyncLog log;
    for (const std::string& line : lines)
        log.append(line);
    ASSERT_EQ(log.size(), lines.size());
    EXPECT_EQ(log.linesFrom(0), lines);
    // Read out of order too, as a view scrolled back and forth asks.
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(log.line(i), lines[i]) << "line " << i;
    for (std::size_t i = lines.size(); i-- > 0;)
        ASSERT_EQ(log.line(i), lines[i]) << "line " << i;
    EXPECT_EQ(log.text(), joined(lines));
    EXPECT_EQ(log.linesFrom(lines.size() - 2), (std::vector<std::string>{lines.end() - 2, lines.end()}));
    EXPECT_TRUE(log.linesFrom(lines.size()).empty());
    EXPECT_EQ(log.line(lines.size()), "");
}

TEST(SyncLog, ClearingStartsAnEmptyLog) {
    SyncLog log;
    for (const std::string& line : awkwardLines())
        log.append(line);
    log.clear();
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(log.text(), "");
    log.append("<< OK");
    EXPECT_EQ(log.linesFrom(0), std::vector<std::string>{"<< OK"});
    EXPECT_EQ(log.text(), "<< OK\n");
}

TEST(SyncLog, AListenerSeesEveryLineEvenWhenNoneIsKept) {
    std::vector<std::string> heard;
    SyncLog log([&heard](const std::string& line) { heard.push_back(line); }, SyncLog::Keeping::Nothing);
    log.append(">> one");
    log.append("");
    EXPECT_EQ(heard, (std::vector<std::string>{">> one", ""}));
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(log.text(), "");
}

} // namespace
} // namespace sylva
