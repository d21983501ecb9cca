// The server's parts: form bodies, cookies, file names, users, sessions and the four requests.
#include "server/src/serveroptions.h"
#include "server/src/syncservice.h"

#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <tuple>

namespace sylva::server {
namespace {

// Checks the server's parts from the inside, with no network: plain functions first, then the user
// and session stores, then whole requests handed to the service as a body, a cookie and a peer
// address. Tests that touch files work in a folder of their own, made before the test and deleted
// after it. The request tests share one set of stores with the service, so they can place a tile
// or move a clock directly and see the effect in the next answer. A request other than a login
// needs the cookie that an earlier login returned. Time passes by advancing the stores' own
// clocks, so nothing here sleeps.
TEST(CookieValue, FindsTheNamedCookieOnly) {
    EXPECT_EQ(cookieValue("a=1; sylva_session=abc; b=2", "sylva_session"), "abc");
    EXPECT_EQ(cookieValue("sylva_session=abc", "sylva_session"), "abc");
    // Both names contain the wanted one, as an ending and as a beginning, so a plain text search
    // would find a value here. An absent cookie gives an empty string.
    EXPECT_EQ(cookieValue("xsylva_session=abc; sylva_sessionx=d", "sylva_session"), "");
    EXPECT_EQ(cookieValue("", "sylva_session"), "");
}

// An accepted name is fifteen digits plus "an.agn" or "xm.xml", 21 characters in all. The path of
// five "../" steps is also exactly 21 characters long, so a length check alone would let it
// through. The others miss by one thing each: 14 or 16 digits, a 9 among the digits, another
// extension, or upper case.
TEST(SyncFileName, AcceptsOnlyTileFiles) {
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"012301230123012an.agn", true},  {"012301230123012xm.xml", true},   {"012301230123012su.bmp", false},
        {"01230123012301an.agn", false},  {"0123012301230120an.agn", false}, {"../../../../../an.agn", false},
        {"012301230123019an.agn", false}, {"012301230123012AN.AGN", false},  {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSyncFileName(c.name), c.accepted) << c.name;
}

// Without a certificate and key, port 80 is accepted and 8080 is not. With both, even port 0
// passes, while a certificate without its key is refused. Help counts as a command only when it
// stands alone.
TEST(ServerCommand, PlainHttpOnlyOnPort80) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
    } cases[] = {
        {{"serve", "--users", "u", "--data", "d", "--port", "80"}, true},
        {{"serve", "--users", "u", "--data", "d", "--port", "8080"}, false},
        {{"serve", "--users", "u", "--data", "d", "--port", "0", "--cert", "c", "--key", "k"}, true},
        {{"serve", "--users", "u", "--data", "d", "--port", "8443", "--cert", "c"}, false},
        {{"serve", "--users", "u", "--port", "80"}, false},
        {{"serve", "--users", "u", "--data", "d", "--port", "70000"}, false},
        {{"adduser", "--users", "u", "vfr"}, true},
        {{"adduser", "vfr"}, false},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--help", "serve"}, false},
    };
    for (const Case& c : cases) {
        ServerCommand command = parseServerCommand(c.arguments);
        // An empty error is the sign of an accepted command, so the parser has to fill it in for
        // whatever it refuses.
        EXPECT_EQ(command.error.empty(), c.accepted) << command.error;
    }
}

// A command it knows, given the wrong way, says what it needs instead of calling itself unknown.
TEST(ServerCommand, NamesWhatAddUserNeeds) {
    // The three forms lack the name, the file, and both. They have 3, 2 and 1 arguments, so the
    // printed size tells which one failed.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"adduser", "--users", "u"}, {"adduser", "vfr"}, {"adduser"}})
        EXPECT_EQ(parseServerCommand(arguments).error, "adduser needs --users FILE NAME") << arguments.size();
    EXPECT_EQ(parseServerCommand({"addusers", "--users", "u", "vfr"}).error, "unknown command");
}

// GoogleTest builds a new fixture object for each test, so root is worked out anew each time. The
// process id and the test name in it keep tests that run at the same time out of each other's
// folders.
class ServerPartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left, since TearDown
        // would not have run then.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Set before the members of derived fixtures that name folders under it.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("sylva_server_" + std::to_string(getpid()) + "_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ServerPartsTest, UsersAreStoredAsHashesAndVerified) {
    // Neither "new" nor "folder" exists yet, so adding the first user has to create both.
    std::filesystem::path file = root / "new" / "folder" / "users";
    // The third entry repeats the name of the first with another password, so it is the one that
    // must report a replacement.
    for (auto [name, password, replaced] :
         {std::tuple{"vfr", "s3cret pass", false}, std::tuple{"other", "another", false},
          std::tuple{"vfr", "changed", true}}) {
        UserStore::AddedUser added = UserStore::addUser(file, name, password);
        ASSERT_FALSE(added.error) << *added.error;
        EXPECT_EQ(added.replaced, replaced) << name << " " << password;
    }
    std::string text;
    ASSERT_TRUE(readWholeFile(file, text));
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_EQ(text.find("changed"), std::string::npos);
    // The whole mode is compared, not just the owner's bits: it must be exactly 0600, so any right
    // for group or others fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    UserStore users;
    ASSERT_FALSE(users.load(file));
    EXPECT_TRUE(users.verify("vfr", "changed"));
    // The replaced password must stop working. If the old entry were kept beside the new one, this
    // would still succeed.
    EXPECT_FALSE(users.verify("vfr", "s3cret pass"));
    EXPECT_TRUE(users.verify("other", "another"));
    EXPECT_FALSE(users.verify("nobody", "another"));
    EXPECT_FALSE(users.verify("", ""));
}

TEST_F(ServerPartsTest, BadUserNamesAndFilesAreRefused) {
    for (const std::string& name : std::vector<std::string>{"", "a:b", "line\nbreak", std::string(65, 'a')})
        EXPECT_TRUE(UserStore::addUser(root / "users", name, "pass").error) << name;
    EXPECT_TRUE(UserStore::addUser(root / "users", "vfr", "").error);
    // An ordinary file stands where a folder is needed, so creating "sub" below it fails whatever
    // rights the test runs with.
    ASSERT_TRUE(writeFileAtomically(root / "plain file", "").ok());
    // Position 0 means the message begins with this text; the system's own reason follows and is
    // left unchecked because it varies. If there were no error, the search would run on an empty
    // string and find nothing, which also fails.
    EXPECT_EQ(UserStore::addUser(root / "plain file" / "sub" / "users", "vfr", "pass")
                  .error.value_or("")
                  .find("the folder " + (root / "plain file" / "sub").string() +
                        " of the users file is missing and cannot be made: "),
              0u);
    // A line that holds a name and nothing else must make the load fail.
    ASSERT_TRUE(writeFileAtomically(root / "broken", "vfr\n").ok());
    UserStore users;
    EXPECT_TRUE(users.load(root / "broken"));
    EXPECT_TRUE(users.load(root / "missing"));
}

TEST_F(ServerPartsTest, SessionsExpire) {
    SessionStore sessions(std::chrono::seconds(60));
    std::string token = sessions.open("vfr");
    EXPECT_EQ(token.size(), 64u);
    // A second session for the same user gets its own token and leaves the first one valid, as the
    // next line shows.
    EXPECT_NE(sessions.open("vfr"), token);
    EXPECT_EQ(sessions.user(token), "vfr");
    // The token without its first character, 63 of 64, must not match: tokens are compared whole.
    EXPECT_FALSE(sessions.user(token.substr(1)));
    // One second past the 60 second lifetime.
    sessions.advanceClockForTesting(std::chrono::seconds(61));
    EXPECT_FALSE(sessions.user(token));
}

// The members are built before SetUp runs, and in the order they are declared, so the stores and
// the log must stay above the service that is built from them. The service receives users while it
// is still empty and SetUp loads it later, so a login can succeed only if the service looks at
// this same object.
class SyncServiceTest : public ServerPartsTest {
  protected:
    void SetUp() override {
        // Must come first: it wipes root, and would take the users file with it if that were
        // written earlier.
        ServerPartsTest::SetUp();
        ASSERT_FALSE(UserStore::addUser(root / "users", "vfr", "pass").error);
        ASSERT_FALSE(users.load(root / "users"));
    }
    // Sends whatever is in cookie at that moment. A test changes who is asking by logging in or by
    // assigning cookie, and where from by passing a peer.
    SyncResponse send(const std::string& body, const std::string& peer = "127.0.0.1") {
        return service.handle({body, cookie, peer});
    }
    void logIn() {
        SyncResponse answer = send("action=login&name=vfr&pass=pass");
        ASSERT_EQ(answer.status, 200);
        // Keeps the "name=value" part before the first semicolon, as a browser would send it back,
        // and drops attributes such as HttpOnly.
        cookie = answer.setCookie.substr(0, answer.setCookie.find(';'));
    }

    UserStore users;
    SessionStore sessions{std::chrono::seconds(3600)};
    TileStore tiles{root / "data"};
    std::ostringstream log;
    SyncService service{users, sessions, tiles, true, log};
    std::string cookie;
};

TEST_F(SyncServiceTest, LoginSetsASecureSessionCookieAndLogsNoSecret) {
    SyncResponse refused = send("action=login&name=vfr&pass=wrong");
    EXPECT_EQ(refused.status, 403);
    EXPECT_FALSE(refused.body.starts_with("OK"));
    EXPECT_TRUE(refused.setCookie.empty());

    SyncResponse accepted = send("action=login&name=vfr&pass=pass");
    EXPECT_EQ(accepted.status, 200);
    EXPECT_TRUE(accepted.body.starts_with("OK"));
    std::string token =
        cookieValue(accepted.setCookie.substr(0, accepted.setCookie.find(';')), kSessionCookie);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_NE(accepted.setCookie.find("; HttpOnly"), std::string::npos);
    EXPECT_NE(accepted.setCookie.find("; Secure"), std::string::npos);
    // The same 3600 seconds as the lifetime given to the session store, so the two must be changed
    // together.
    EXPECT_NE(accepted.setCookie.find("; Max-Age=3600"), std::string::npos);
    // "pass" is both the right password and the name of the form field, so this also catches a
    // logged request body. It also means that no log message written here may contain those
    // letters, not even within a longer word.
    EXPECT_EQ(log.str().find("pass"), std::string::npos);
    EXPECT_EQ(log.str().find(token), std::string::npos);
}

TEST_F(SyncServiceTest, EveryRequestButLoginNeedsAValidSession) {
    // Written straight to the store, which needs no session, so that there is a tile to protect.
    ASSERT_TRUE(tiles.write("012301230123012an.agn", "tile", "20070101000000") == std::nullopt);
    for (std::string body : {"action=getlist", "action=getfile&file=012301230123012an.agn",
                             "action=putfile&time=20070101000000&file=012301230123012an.agn&data=4142"}) {
        // No cookie, a cookie without a value, and a token that no session has.
        for (std::string badCookie : {"", "sylva_session=", "sylva_session=0123456789abcdef"}) {
            cookie = badCookie;
            EXPECT_EQ(send(body).status, 403) << body << " with " << badCookie;
        }
    }
    // The refused upload carried 4142, which is "AB"; the old content shows that it was turned
    // away before writing.
    EXPECT_EQ(*tiles.read("012301230123012an.agn"), "tile");
}

TEST_F(SyncServiceTest, StoresListsAndReturnsTiles) {
    logIn();
    EXPECT_EQ(send("action=getlist").body, "");
    // The data starts with a zero byte and a byte above 127, so it comes back as 00FF41 only if
    // content is handled as bytes and not as text.
    EXPECT_EQ(send("action=putfile&time=20070309040506&file=012301230123012an.agn&data=00FF41").status, 200);
    EXPECT_EQ(send("action=putfile&time=20070309040506&file=012301230123012xm.xml&data=3C3E").status, 200);
    EXPECT_EQ(send("action=putfile&time=20080101000000&file=000011112222333an.agn&data=42").status, 200);
    // The tile stored last is listed first, because lines are ordered by name. The two files of
    // 012301230123012 share one line, where the "x" marks the xml file.
    EXPECT_EQ(send("action=getlist").body,
              "000011112222333,,20080101000000\n012301230123012,x,20070309040506\n");
    EXPECT_EQ(send("action=getfile&file=012301230123012an.agn").body, "00FF41");
    EXPECT_EQ(send("action=getfile&file=012301230123012xm.xml").body, "3C3E");
    // A well-formed name with nothing stored gives 404; a malformed one gives 400, as the next
    // test checks.
    EXPECT_EQ(send("action=getfile&file=333333333333333an.agn").status, 404);
}

TEST_F(SyncServiceTest, RefusesBadNamesDataAndTimes) {
    logIn();
    // The first name decodes to "../../" plus nine digits and "an.agn", again 21 characters, so it
    // must be judged after decoding and by more than its length. The data cases are an odd digit
    // count, no data and letters that are not hex. A field given twice is refused rather than one
    // of the two being picked.
    struct Case {
        std::string body;
        int status;
    } cases[] = {
        {"action=putfile&time=20070101000000&file=..%2F..%2F012301230an.agn&data=41", 400},
        {"action=putfile&time=20070101000000&file=012301230123012su.bmp&data=41", 400},
        {"action=putfile&time=20070101000000&file=012301230123012an.agn&data=4", 400},
        {"action=putfile&time=20070101000000&file=012301230123012an.agn&data=", 400},
        {"action=putfile&time=20070101000000&file=012301230123012an.agn&data=ZZ", 400},
        {"action=putfile&time=2007&file=012301230123012an.agn&data=41", 400},
        {"action=putfile&file=012301230123012an.agn&data=41", 400},
        {"action=getfile&file=..%2Fusers", 400},
        {"action=getfile&file=012301230123012an.agn&file=x", 400},
        {"action=delete", 400},
        {"", 400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(send(c.body).status, c.status) << c.body;
    EXPECT_EQ(send("action=getlist").body, "");
    // The list would not show a stray file with some other name, so the folder's entries are
    // counted too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "data"), {}), 0);
}

TEST_F(SyncServiceTest, TheListFollowsWritesAndChangesFromOutside) {
    const std::filesystem::path data = root / "data";
    ASSERT_FALSE(tiles.write("012301230123012an.agn", "A", "20070101000000"));
    EXPECT_EQ(tiles.list(), "012301230123012,,20070101000000\n");
    ASSERT_FALSE(tiles.write("012301230123012an.agn", "A", "20080101000000"));
    EXPECT_EQ(tiles.list(), "012301230123012,,20080101000000\n") << "a write is listed at once";

    // Bypasses the store, so the list has to notice the change in the folder. The time stays that
    // of the agn file although the xml file is newer.
    ASSERT_TRUE(writeFileAtomically(data / "012301230123012xm.xml", "<x/>").ok());
    EXPECT_EQ(tiles.list(), "012301230123012,x,20080101000000\n") << "a file added from outside";

    // A time changed in place leaves the folder as it was: it shows when the list is a second old.
    ASSERT_FALSE(setLastWriteTimeUtc(data / "012301230123012an.agn", *parseSyncTimestamp("20090101000000")));
    tiles.advanceClockForTesting(std::chrono::seconds(1));
    EXPECT_EQ(tiles.list(), "012301230123012,x,20090101000000\n");
}

TEST_F(SyncServiceTest, TimestampsOutsideTheStorableSpanAreMalformed) {
    logIn();
    // The year 2262 case lies just past what a signed 64-bit count of nanoseconds since 1970 can
    // hold, and 1677 begins before its lower end, so a conversion through such a count would wrap.
    // The rest are a day, month and hour that do not exist, a letter among the digits, and 15
    // digits instead of 14.
    struct Case {
        const char* timestamp;
        bool stored;
    } cases[] = {
        {"19700101000000", true},  {"22620412000000", true},   {"20070309040506", true},
        {"19691231235959", false}, {"00000101000000", false},  {"16770101000000", false},
        {"20070230000000", false}, {"20071301000000", false},  {"20070101240000", false},
        {"2007010100000x", false}, {"200701010000000", false},
    };
    for (const Case& c : cases) {
        std::string body =
            std::string("action=putfile&time=") + c.timestamp + "&file=012301230123012an.agn&data=41";
        EXPECT_EQ(send(body).status, c.stored ? 200 : 400) << c.timestamp;
        if (c.stored) {
            // Each accepted upload overwrites the same tile, so the whole list is one line with
            // the newest time.
            EXPECT_EQ(send("action=getlist").body, std::string("012301230123012,,") + c.timestamp + "\n");
        }
    }
    // The latest years a timestamp can name are either kept to the second or refused; a file
    // system that cannot hold them never gets a different time listed back.
    for (const char* late : {"24460101000000", "99991231235959"}) {
        // Taken anew in each round, since an accepted first round changes the list that a refused
        // second one must leave alone.
        std::string before = send("action=getlist").body;
        SyncResponse answer =
            send(std::string("action=putfile&time=") + late + "&file=000011112222333an.agn&data=42");
        std::string list = send("action=getlist").body;
        if (answer.status == 200) {
            EXPECT_NE(list.find(std::string("000011112222333,,") + late + "\n"), std::string::npos) << list;
        } else {
            EXPECT_EQ(answer.status, 400) << late;
            EXPECT_EQ(list, before) << late;
        }
    }
    // A refused upload must not leave its temporary file behind either.
    for (const auto& entry : std::filesystem::directory_iterator(root / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(SyncServiceTest, RepeatedFailedLoginsAreDelayedPerUserAndPerAddress) {
    const std::string wrong = "action=login&name=vfr&pass=wrong";
    const std::string right = "action=login&name=vfr&pass=pass";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(send(wrong).status, 403) << i;
    // After three failures even the right password is put off: the delay is decided before the
    // password counts.
    SyncResponse delayed = send(right);
    EXPECT_EQ(delayed.status, 429);
    EXPECT_EQ(delayed.retryAfterSeconds, 1);
    EXPECT_EQ(send(right, "192.0.2.7").status, 429) << "the user's delay holds from any address";
    service.loginThrottle().advanceClockForTesting(std::chrono::seconds(1));
    EXPECT_EQ(send(right).status, 200);
    // The answer is 403 and not 429, so the count began again after the successful login.
    EXPECT_EQ(send(wrong).status, 403) << "a login clears the user's failures";

    // Guessing through many names from one address slows that address down, not others.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(send("action=login&name=user" + std::to_string(i) + "&pass=x", "192.0.2.8").status, 403);
    // Long enough for the address's current delay to end, but its failures are still counted: the
    // tenth is checked and answered 403, and the next attempt must wait, even with the right
    // password.
    service.loginThrottle().advanceClockForTesting(std::chrono::seconds(120));
    EXPECT_EQ(send("action=login&name=other&pass=x", "192.0.2.8").status, 403);
    EXPECT_EQ(send(right, "192.0.2.8").status, 429);
    EXPECT_EQ(send(right, "192.0.2.9").status, 200);
}

// The kind is read from the decoded action field, wherever it stands in the body, and the action
// must match whole: "putfiles" is not an upload.
TEST(SyncRequestKind, LoginsAreKnownExactlyAndOnlyLoginsHash) {
    using Kind = SyncService::RequestKind;
    // Makes the body too long to be taken for a login, although its action says so.
    const std::string longPassword(5000, 'p');
    struct Case {
        std::string body;
        Kind kind;
    } cases[] = {
        {"action=login&name=vfr&pass=x", Kind::Login},
        {"name=vfr&pass=x&action=login", Kind::Login},
        {"actio%6E=login&name=vfr&pass=x", Kind::Login},
        {"action=login&name=vfr&pass=" + longPassword, Kind::Other},
        {"action=putfile&time=20070101000000&file=012301230123012an.agn&data=41", Kind::Upload},
        {"file=012301230123012an.agn&action=putfile", Kind::Upload},
        {"action=getlist", Kind::Other},
        {"action=putfiles", Kind::Other},
        {"", Kind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncService::kindOf(c.body), c.kind) << c.body.substr(0, 60);
}

TEST_F(SyncServiceTest, ALoginTooLargeToBeKnownAsOneIsNotChecked) {
    // Name and password are right and the padding alone makes the body too large, so a 200 here
    // would mean that the password had been checked after all.
    SyncResponse answer = send("action=login&name=vfr&pass=pass&pad=" + std::string(5000, 'x'));
    EXPECT_EQ(answer.status, 413);
    EXPECT_TRUE(answer.setCookie.empty());
}

} // namespace
} // namespace sylva::server
