// The server's tile list and its comparison with the local tiles.
#include "core/netsync/localtilescan.h"
#include "core/netsync/tilefingerprint.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synclistparser.h"
#include "core/syncwire/synctimestamp.h"

#include "fixtures/scratchfolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

namespace sylva {
namespace {

// Three valid tile names: fifteen characters, each a digit from 0 to 3. They all differ, so a
// parsed or compared row can be traced back to its input line by name alone.
constexpr const char* kTileA = "012301230123012";
constexpr const char* kTileB = "000011112222333";
constexpr const char* kTileC = "333322221111000";

// One parser input and the tile names it must yield, in the order of their lines. An empty list of
// names means that no line may be taken.
struct ListCase {
    const char* title;
    std::string text;
    std::vector<std::string> names;
};

// Each case is parsed in one go with a fresh row list and log, and the names are compared in
// order. The result converts to true throughout, because each text is either empty or yields at
// least one row.
TEST(ParseSyncList, TakesTheLinesTheListHolds) {
    std::string a = kTileA, b = kTileB;
    // The tail of a well-formed line: an empty flags field and a valid time. After a
    // fifteen-character name this makes a line of 15 + 2 + 14 = 31 characters, clear of the length
    // that ends the list.
    const std::string t = ",,20070101000000";
    // The skipped names fail for different reasons: "../../../../etc" has the right length but
    // wrong characters, "0123012301230124" is 16 long, and "012301230123019" ends in a digit above
    // 3. One carriage return is dropped before a line feed, so "\r\r\n" leaves one in the
    // timestamp and spoils it. The year 9999 is still accepted.
    ListCase cases[] = {
        {"two lines", a + ",x,20070101000000\n" + b + ",,20080101000000\n", {a, b}},
        {"a line of exactly 15 characters ends it", a + t + "\n" + "123456789012345\n" + b + t + "\n", {a}},
        {"a last line without line feed is lost", a + t + "\n" + b + t, {a}},
        {"CR LF ends lines as LF does", a + t + "\r\n" + b + t + "\r\n", {a, b}},
        {"a CR LF line of exactly 15 characters ends it",
         a + t + "\r\n123456789012345\r\n" + b + t + "\n",
         {a}},
        {"names that are no tile names are skipped",
         "../../../../etc" + t + "\n0123012301230124" + t + "\n012301230123019" + t + "\n,,,,,,,,,,,,,,,,\n" +
             a + t + "\n",
         {a}},
        {"times that name no moment are skipped",
         a + ",,1\n" + a + ",,00000101000000\n" + a + ",,19691231235959\n" + a + ",,20070101000000\r\r\n" +
             b + ",,99991231235959\n",
         {b}},
        {"empty text", "", {}},
    };
    for (const ListCase& c : cases) {
        SyncList rows;
        SyncLog log;
        EXPECT_TRUE(parseSyncList(c.text, rows, log)) << c.title;
        std::vector<std::string> names;
        for (const SyncEntry& row : rows) {
            names.push_back(row.tileName());
            // The parser knows nothing of local files, so a row starts as OnlyOnServer. A row that
            // still has this state after compareLocalTiles is one that no local tile matched.
            EXPECT_EQ(row.state(), SyncState::OnlyOnServer) << c.title;
        }
        EXPECT_EQ(names, c.names) << c.title;
    }
}

// An answer passes as a list when it is blank or yields at least one row, so an HTML line before a
// good row does no harm. "<!DOCTYPE html>" is itself fifteen characters long and ends the list at
// once, with no row. A single good row without its line feed is dropped, which also leaves none
// and gives NotAList.
TEST(ParseSyncList, TellsAListFromAnAnswerThatIsNone) {
    const std::string row = std::string(kTileA) + ",,20070101000000\n";
    struct Case {
        std::string text;
        bool isList;
    } cases[] = {
        {"", true},
        {"\n", true},
        {" \r\n\t", true},
        {row, true},
        {"<html><head><title>502 Bad Gateway</title></head>\n" + row, true},
        {"<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n", false},
        {"Fatal error: Allowed memory size exhausted in sync.php on line 12\n", false},
        {"OK", false},
        {row.substr(0, row.size() - 1), false},
        {std::string(kTileA) + ",,2007\n", false},
    };
    for (const Case& c : cases) {
        SyncList rows;
        SyncLog log;
        EXPECT_EQ(parseSyncList(c.text, rows, log).problem,
                  c.isList ? SyncListProblem::None : SyncListProblem::NotAList)
            << c.text;
    }
}

TEST(ParseSyncList, SplitsFlagsAndTimestampAndLogsEveryLineTakenOrSkipped) {
    // The flag "x" sets hasXml and "ab" does not. "short" shows that a line of fewer than fifteen
    // characters ends the list too. The ignored bytes are counted from the start of that line: 6
    // for "short" with its line feed and 8 for "trailing" make the 14 in the log.
    std::string text = std::string(kTileA) + ",x,20070101000000\n" + kTileB + ",ab,20080101000000\r\n" +
                       "not a tile name at all\n" + kTileC + ",,20071301000000\n" + "short\ntrailing";
    SyncList rows;
    SyncLog log;
    EXPECT_TRUE(parseSyncList(text, rows, log));
    // The checks below index both rows, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].hasXml());
    EXPECT_EQ(rows[0].timestamp(), "20070101000000");
    EXPECT_FALSE(rows[1].hasXml());
    // A carriage return before the line feed is no part of the timestamp, which must compare
    // equal with a local one.
    EXPECT_EQ(rows[1].timestamp(), "20080101000000");
    // Lines are echoed after "<<" without their line ending, and the reason for a skip follows
    // directly after the ">>". The order therefore matters: "the line above" names the skipped
    // line only by its position.
    EXPECT_EQ(log.linesFrom(0),
              (std::vector<std::string>{"<< " + std::string(kTileA) + ",x,20070101000000",
                                        "<< " + std::string(kTileB) + ",ab,20080101000000",
                                        "<< not a tile name at all",
                                        ">> !! Skipped the line above: no tile name !!",
                                        "<< " + std::string(kTileC) + ",,20071301000000",
                                        ">> !! Skipped the line above: no timestamp of 1970 to 9999 !!",
                                        ">> !! The list ends here: 14 bytes after it ignored !!"}));
}

// Everything a parse produces, gathered so that two runs over the same text can be compared part
// by part.
struct ParsedList {
    SyncListProblem problem;
    SyncList rows;
    std::vector<std::string> log;
};

// Feeds the text to one parser, split at the given offsets, which must rise and stay within the
// text. For "abc", the cut {1} feeds "a" and "bc", and no cuts feed the whole text at once.
ParsedList parseInPieces(std::string_view text, const std::vector<std::size_t>& cuts) {
    ParsedList parsed;
    SyncLog log;
    SyncListParser parser(parsed.rows, log);
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        parser.feed(text.substr(from, cut - from));
        from = cut;
    }
    parser.feed(text.substr(from));
    // The verdict is asked for after the last piece, since whether the answer is a list depends on
    // all of it: a good row may come late.
    parsed.problem = parser.finish().problem;
    parsed.log = log.linesFrom(0);
    return parsed;
}

// The answer arrives in pieces cut anywhere: inside a name, between CR and LF, in the line that
// ends the list, in what follows it. Every cut, and a byte at a time, gives what the whole text
// gives.
TEST(ParseSyncList, GivesTheSameWhereverTheTextIsCut) {
    const std::string a = kTileA, b = kTileB;
    // Between them the texts reach the different outcomes: a list with skipped lines that a short
    // line ends, a list whose last line lacks its line feed, an answer that is no list, and a
    // blank answer.
    const std::string texts[] = {
        a + ",x,20070101000000\r\n" + b + ",ab,20080101000000\n" + "not a tile name at all\n" + a +
            ",,20071301000000\r\n" + "short\r\n" + b + ",,20090101000000\n trailing",
        a + ",,20070101000000\n" + b + ",xx,20080101000000\r\n" + a + ",,20090101000000",
        "<html><head><title>502 Bad Gateway</title></head>\n<body></body></html>\n",
        " \r\n\t\n",
    };
    for (const std::string& text : texts) {
        // The uncut parse is the yardstick for the others, so this test shows agreement between
        // the runs; whether the result itself is right is left to the tests above.
        const ParsedList whole = parseInPieces(text, {});
        std::vector<std::size_t> everyByte;
        // Cuts run from 1 to size - 1, so neither piece is empty. The offsets are collected on the
        // way, and after the loop everyByte splits the text into single bytes.
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            everyByte.push_back(cut);
            const ParsedList cutOnce = parseInPieces(text, {cut});
            EXPECT_EQ(cutOnce.problem, whole.problem) << "cut at " << cut << " of " << text;
            EXPECT_EQ(cutOnce.rows, whole.rows) << "cut at " << cut << " of " << text;
            EXPECT_EQ(cutOnce.log, whole.log) << "cut at " << cut << " of " << text;
        }
        const ParsedList bytes = parseInPieces(text, everyByte);
        EXPECT_EQ(bytes.problem, whole.problem) << text;
        EXPECT_EQ(bytes.rows, whole.rows) << text;
        EXPECT_EQ(bytes.log, whole.log) << text;
    }
}

// Builds a row as the parser would deliver it. The result of make is dereferenced unchecked, so
// the name and timestamp passed in must be valid.
SyncEntry serverRow(const std::string& name, const std::string& timestamp, bool hasXml = false) {
    return *SyncEntry::make(name, hasXml, timestamp, SyncState::OnlyOnServer);
}

// The journal holds the times of the last sync, and after a conflict the fingerprint of the
// server's copy kept beside the tile; the local file's bytes matter only against that.
TEST(CompareLocalTiles, TheJournalDecidesBeforeTheTimesAreCompared) {
    const std::string t0 = "20070101000000", t1 = "20090101000000", t2 = "20100101000000";
    const std::string serverCopy = "the server's copy";
    // An entry holds the local time, the server's time and the fingerprint, in that order. Here
    // both sides stood at t0 after the sync, so a local time of 2006 is a change although it is
    // older.
    const SyncJournalEntry inStep{t0, t0, tileFingerprint("as synced")};
    // After a conflict the server's time has moved on to t1 while the local time stays at t0. A
    // local file dated t1 thus looks changed, and its fingerprint tells the server's copy moved
    // over the tile (UpToDate) from a real edit (NewerOnDrive).
    const SyncJournalEntry afterConflict{t0, t1, tileFingerprint(serverCopy)};
    const SyncJournalEntry afterConflictUnprinted{t0, t1, ""};
    struct Case {
        const char* title;
        std::optional<SyncJournalEntry> synced;
        std::string local;
        std::string localBytes;
        std::string server;
        // Says whether the server's copy still lies beside the tile. While it does, the row stays
        // a Conflict even if the times alone would give another state.
        bool copyKept;
        SyncState state;
        // The time the row must carry for an upload, checked for NewerOnDrive alone. It is the
        // local time, except where that equals the server's: then it is one second later, as in
        // 20090101000000 becoming 20090101000001.
        std::string uploadTime;
    } cases[] = {
        {"both changed", inStep, t2, "edit", t1, false, SyncState::Conflict, ""},
        {"both changed in the same second", inStep, t1, "edit", t1, false, SyncState::Conflict, ""},
        {"only here, though older than the server", inStep, "20060101000000", "edit", t0, false,
         SyncState::NewerOnDrive, "20060101000000"},
        {"only on the server, though older than here", inStep, t0, "as synced", "20060101000000", false,
         SyncState::NewerOnServer, ""},
        {"neither", inStep, t0, "as synced", t0, false, SyncState::UpToDate, ""},
        {"no journal: the newer side", std::nullopt, t2, "edit", t1, false, SyncState::NewerOnDrive, t2},
        {"no journal: equal times", std::nullopt, t1, "edit", t1, false, SyncState::UpToDate, ""},
        {"a kept conflict copy", inStep, t0, "as synced", t1, true, SyncState::Conflict, ""},
        {"the conflict copy moved over the tile", afterConflict, t1, serverCopy, t1, false,
         SyncState::UpToDate, ""},
        {"the moved conflict copy, changed again on the server", afterConflict, t1, serverCopy, t2, false,
         SyncState::NewerOnServer, ""},
        // An upload at the server's very time would look like no change to every other machine.
        {"an edit in the second of the kept server copy", afterConflict, t1, "edit", t1, false,
         SyncState::NewerOnDrive, "20090101000001"},
        {"an edit in the second of the kept server copy, while the copy is kept", afterConflict, t1, "edit",
         t1, true, SyncState::Conflict, ""},
        {"a journal without fingerprints cannot tell the moved copy: it is sent", afterConflictUnprinted, t1,
         serverCopy, t1, false, SyncState::NewerOnDrive, "20090101000001"},
    };
    test::ScratchFolder folder;
    for (const Case& c : cases) {
        SyncJournal journal;
        if (c.synced)
            journal.record(kTileA, *c.synced);
        // The comparison receives the path and not the bytes, so the file has to hold this case's
        // bytes before the call. All cases reuse the one file.
        const std::filesystem::path agnFile = folder.path() / (std::string(kTileA) + "an.agn");
        ASSERT_TRUE(writeFileAtomically(agnFile, c.localBytes).ok());
        SyncList rows = {serverRow(kTileA, c.server)};
        std::vector<LocalTile> local = {{kTileA, false, c.local, c.copyKept, agnFile}};
        SyncCounters counters;
        SyncLog log;
        compareLocalTiles(rows, local, journal, counters, log);
        EXPECT_EQ(rows[0].state(), c.state) << c.title;
        if (c.state == SyncState::NewerOnDrive) {
            EXPECT_EQ(rows[0].timestamp(), c.uploadTime) << c.title;
        }
        // kAllSyncCounters does not include Conflict, so it is added by hand. The sum shows that a
        // tile is counted once, under one counter, and that an up-to-date tile is counted nowhere.
        int counted = counters.count(SyncCounter::Conflict);
        for (SyncCounter counter : kAllSyncCounters)
            counted += counters.count(counter);
        EXPECT_EQ(counted, c.state == SyncState::UpToDate ? 0 : 1) << c.title;
        EXPECT_EQ(counters.count(SyncCounter::Conflict), c.state == SyncState::Conflict ? 1 : 0) << c.title;
    }
}

// Journal text must survive parsing and writing unchanged, including an entry with an empty
// fingerprint. A damaged line costs just itself, while an unknown first line empties the whole
// journal.
TEST(SyncJournal, ReadsBackWhatItWroteAndSkipsLinesItCannotRead) {
    SyncJournal journal;
    journal.record(kTileB, {"20070101000000", "20080101000000", tileFingerprint("b")});
    journal.record(kTileA, {"20090101000000", "20090101000000", ""});
    const std::string text = journal.text();
    EXPECT_EQ(SyncJournal::parse(text).text(), text);
    const std::string fingerprint = tileFingerprint("c");
    // Good lines are followed by bad ones: a fifteen-character path for a name, a short time, a
    // name alone, a line without the fingerprint's comma, a fingerprint one character short, and
    // one with a comma too many. If any were taken, kTileC would show up in the text.
    SyncJournal damaged = SyncJournal::parse(
        text + "../../etc/passw,20070101000000,20070101000000,\n" + kTileC + ",2007,20070101000000,\n" +
        kTileC + "\n" + kTileC + ",20070101000000,20070101000000\n" + kTileC +
        ",20070101000000,20070101000000," + fingerprint.substr(1) + "\n" + kTileC +
        ",20070101000000,20070101000000," + fingerprint + ",\n");
    EXPECT_EQ(damaged.text(), text);
    // Replaces the journal's own first line and keeps its valid entries, to show that the first
    // line decides whether the rest is read.
    EXPECT_TRUE(SyncJournal::parse("another format\n" + text.substr(text.find('\n') + 1)).empty());
}

// Journals written before fingerprints were kept still hold their times.
TEST(SyncJournal, ReadsTheFirstFormat) {
    // In this format a line ends after the second time, so the entry for kTileB is refused for its
    // trailing comma. Written out again, the journal takes the second format, where kTileA's
    // missing fingerprint becomes an empty last field.
    SyncJournal journal =
        SyncJournal::parse("sylva sync journal 1\n" + std::string(kTileA) +
                           ",20070101000000,20080101000000\n" + kTileB + ",20070101000000,20080101000000,\n");
    ASSERT_NE(journal.find(kTileA), nullptr);
    EXPECT_EQ(journal.find(kTileA)->localTimestamp, "20070101000000");
    EXPECT_EQ(journal.find(kTileA)->serverTimestamp, "20080101000000");
    EXPECT_EQ(journal.find(kTileA)->serverFingerprint, "");
    EXPECT_EQ(journal.find(kTileB), nullptr);
    EXPECT_EQ(journal.text(),
              "sylva sync journal 2\n" + std::string(kTileA) + ",20070101000000,20080101000000,\n");
}

TEST(CompareLocalTiles, FindsEachStateCountsItAndLogsIt) {
    // With an empty journal the times decide. In order, the rows meet an equal, an older and a
    // newer local tile and then none at all; the fourth local tile has no row and must be appended
    // as the fifth.
    SyncList rows = {serverRow(kTileA, "20070101000000"), serverRow(kTileB, "20090101000000", true),
                     serverRow(kTileC, "20050101000000"), serverRow("111111111111111", "20050101000000")};
    std::vector<LocalTile> local = {{kTileA, false, "20070101000000"},
                                    {kTileB, false, "20080101000000"},
                                    {kTileC, true, "20060101000000"},
                                    {"222222222222222", true, "20060101000000"}};
    SyncCounters counters;
    SyncLog log;
    compareLocalTiles(rows, local, SyncJournal{}, counters, log);

    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].state(), SyncState::UpToDate);
    EXPECT_EQ(rows[1].state(), SyncState::NewerOnServer);
    EXPECT_EQ(rows[1].timestamp(), "20090101000000");
    EXPECT_EQ(rows[2].state(), SyncState::NewerOnDrive);
    // For an upload the row takes over the local time, 2006 in place of the server's 2005, whereas
    // an update from the server keeps the row's own.
    EXPECT_EQ(rows[2].timestamp(), "20060101000000");
    EXPECT_TRUE(rows[2].hasXml()); // an upload sends the XML objects file the tile has here
    EXPECT_EQ(rows[3].state(), SyncState::OnlyOnServer);
    EXPECT_EQ(rows[4].state(), SyncState::OnlyOnDrive);
    EXPECT_TRUE(rows[4].hasXml());
    // Four of the five rows fall under one counter each and the up-to-date row under none. The
    // first count also selects a counter, with no call to setSelected.
    for (SyncCounter counter : kAllSyncCounters) {
        EXPECT_EQ(counters.count(counter), 1);
        EXPECT_TRUE(counters.selected(counter));
    }
    // Local tiles are logged first, in their own order, and the unmatched server rows after them.
    // That is why tile 111111111111111 comes last although its row stands before the appended one.
    EXPECT_EQ(log.linesFrom(0), (std::vector<std::string>{
                                    "-- 012301230123012 Up to date",
                                    "-- 000011112222333 Update available",
                                    "-- 333322221111000 Newer than file on server",
                                    "-- 222222222222222 New file",
                                    "-- 111111111111111 File not on local disk",
                                }));
}

TEST(SyncCounters, SelectionFollowsTheFirstCountOnlyUntilTheUserChangesIt) {
    SyncCounters counters;
    EXPECT_FALSE(counters.selected(SyncCounter::NewOnDrive));
    counters.increment(SyncCounter::NewOnDrive);
    // Once the user has cleared the selection, the second increment must not switch it on again.
    counters.setSelected(SyncCounter::NewOnDrive, false);
    counters.increment(SyncCounter::NewOnDrive);
    EXPECT_FALSE(counters.selected(SyncCounter::NewOnDrive));
    counters.increment(SyncCounter::UpdatedOnServer);
    // Unselected counters do not add to the total: NewOnDrive stands at 2 but is deselected, so
    // the 1 comes from UpdatedOnServer.
    EXPECT_EQ(counters.selectedTotal(), 1);
    counters.clear();
    EXPECT_EQ(counters.count(SyncCounter::NewOnDrive), 0);
    EXPECT_FALSE(counters.selected(SyncCounter::UpdatedOnServer));
}

// The comparison as a front-to-back search of the rows, one local tile after the other.
void referenceCompare(SyncList& rows, const std::vector<LocalTile>& local, std::array<int, 4>& counts,
                      std::vector<std::string>& log) {
    // A row is searched for afresh for each tile, so a pointer into the rows never outlives the
    // push_back that may move them.
    for (const LocalTile& tile : local) {
        SyncEntry* found = nullptr;
        // The first row of a name wins. If the server lists a name twice, the second row stays
        // OnlyOnServer and is counted as such below.
        for (SyncEntry& row : rows)
            if (row.tileName() == tile.tileName) {
                found = &row;
                break;
            }
        if (!found) {
            // The new row joins the list being searched, so a second local tile of the same name
            // finds it and is compared with it.
            rows.push_back(
                *SyncEntry::make(tile.tileName, tile.hasXml, tile.timestamp, SyncState::OnlyOnDrive));
            // The indexes follow the order of kAllSyncCounters: 0 for rows on the server alone, 1
            // for newer there, 2 for new on the drive, 3 for newer on the drive.
            ++counts[2];
            log.push_back("-- " + tile.tileName + " New file");
        } else if (found->timestamp() == tile.timestamp) {
            found->setState(SyncState::UpToDate);
            // Timestamps are fourteen digits from year to second, so comparing them as text orders
            // them by time.
            log.push_back("-- " + tile.tileName + " Up to date");
        } else if (found->timestamp() > tile.timestamp) {
            found->setState(SyncState::NewerOnServer);
            ++counts[1];
            log.push_back("-- " + tile.tileName + " Update available");
        } else {
            found->setState(SyncState::NewerOnDrive);
            found->setTimestamp(tile.timestamp);
            found->setHasXml(tile.hasXml);
            ++counts[3];
            log.push_back("-- " + tile.tileName + " Newer than file on server");
        }
    }
    // This has to wait until all local tiles are done, because a later tile may still match a row.
    for (const SyncEntry& row : rows)
        if (row.state() == SyncState::OnlyOnServer) {
            ++counts[0];
            log.push_back("-- " + row.tileName() + " File not on local disk");
        }
}

TEST(CompareLocalTiles, AgreesWithAFrontToBackSearchOnRandomLists) {
    // The fixed seed lets a failing round come back on the next run.
    std::mt19937 random(20070309);
    auto name = [&random] {
        std::string text(15, '0');
        for (int i = 11; i < 15; ++i) // few names, so rows repeat and local tiles hit them
            text[i] = static_cast<char>('0' + random() % 4);
        return text;
    };
    // Thirteen fixed characters and a last digit of 0 to 2 give a valid time. With three values,
    // equal, earlier and later times all turn up often.
    auto timestamp = [&random] { return "2007010100000" + std::to_string(random() % 3); };
    for (int round = 0; round < 50; ++round) {
        SyncList rows;
        // The start value is drawn once, so a list has 0 to 39 rows and may be empty.
        for (int i = static_cast<int>(random() % 40); i > 0; --i)
            rows.push_back(serverRow(name(), timestamp(), random() % 2 == 0));
        std::vector<LocalTile> local;
        for (int i = static_cast<int>(random() % 40); i > 0; --i)
            local.push_back({name(), random() % 2 == 0, timestamp()});

        // Copied before either comparison runs, since both change the rows in place.
        SyncList expectedRows = rows;
        std::array<int, 4> expectedCounts{};
        std::vector<std::string> expectedLog;
        referenceCompare(expectedRows, local, expectedCounts, expectedLog);

        SyncCounters counters;
        SyncLog log;
        compareLocalTiles(rows, local, SyncJournal{}, counters, log);
        ASSERT_EQ(rows.size(), expectedRows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].tileName(), expectedRows[i].tileName());
            EXPECT_EQ(rows[i].state(), expectedRows[i].state());
            EXPECT_EQ(rows[i].timestamp(), expectedRows[i].timestamp());
            EXPECT_EQ(rows[i].hasXml(), expectedRows[i].hasXml());
        }
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(counters.count(kAllSyncCounters[i]), expectedCounts[i]);
        EXPECT_EQ(log.linesFrom(0), expectedLog);
    }
}

// Gives each test its own folder with "Texture" and "Xml" side by side. The process id and test
// name keep parallel runs apart.
class ListLocalTiles : public ::testing::Test {
  protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("sylva_scan_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left, which would otherwise
        // be listed as well.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Texture");
        std::filesystem::create_directories(root / "Xml");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

    std::filesystem::path root;
};

TEST_F(ListLocalTiles, ListsTileFilesInNameOrderWithTheirTimeAndXml) {
    using namespace std::chrono;
    touch(root / "Texture" / "333322221111000an.agn");
    touch(root / "Texture" / "012301230123012an.agn");
    touch(root / "Xml" / "012301230123012xm.xml");
    // Near misses that must not be listed: another suffix, a name too short, one of sixteen
    // digits, one with extra text, and one with a digit above 3.
    for (const char* other : {"012301230123012su.bmp", "fooan.agn", "0123012301230129an.agn",
                              "012301230123012_copyan.agn", "012301230123019an.agn"})
        touch(root / "Texture" / other);
    // A folder with a perfect tile file name. Were it listed, it would come first in name order
    // and shift both expected tiles.
    std::filesystem::create_directories(root / "Texture" / "000000000000000an.agn");
    // The time is set after the file is written, because writing would replace it with the current
    // time.
    auto time = *parseSyncTimestamp("20070309040506");
    ASSERT_FALSE(setLastWriteTimeUtc(root / "Texture" / "012301230123012an.agn", time));

    std::vector<LocalTile> tiles = listLocalTiles(root / "Texture", root / "Texture" / ".." / "Xml");
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].tileName, "012301230123012");
    EXPECT_TRUE(tiles[0].hasXml);
    EXPECT_EQ(tiles[0].timestamp, "20070309040506");
    EXPECT_EQ(tiles[1].tileName, "333322221111000");
    EXPECT_FALSE(tiles[1].hasXml);
}

// A missing folder gives an empty list, not an exception.
TEST_F(ListLocalTiles, AMissingFolderHasNoTiles) {
    EXPECT_TRUE(listLocalTiles(root / "missing", root / "Xml").empty());
}

} // namespace
} // namespace sylva
