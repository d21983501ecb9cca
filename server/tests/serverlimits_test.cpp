// The server's bounds on what clients may take: connections, body bytes, login attempts, and
// the names of the temporary files it cleans up.
#include "server/src/bodybudget.h"
#include "server/src/connectionlimiter.h"
#include "server/src/loginthrottle.h"
#include "server/src/orphanfiles.h"
#include "server/src/tilestore.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sylva::server {
namespace {

// Fills small limits to the last unit, expects the next request to fail, and then checks that
// giving something back makes room. Tickets and reservations hold their claim for as long as they
// live, so the tests keep them in variables to occupy a slot and let temporaries free it at the
// end of the statement. The login tests move the throttle's own clock forward instead of sleeping.
// The file name test runs a table of names with the answer expected for each.
TEST(ConnectionLimiter, CapsEachAddressAndTheTotal) {
    ConnectionLimiter limiter(3, 2);
    std::vector<std::optional<ConnectionLimiter::Ticket>> held;
    held.push_back(limiter.admit("192.0.2.1"));
    held.push_back(limiter.admit("192.0.2.1"));
    EXPECT_FALSE(limiter.admit("192.0.2.1"));
    // This ticket is a temporary: the count goes from 2 to 3 and back to 2, which leaves the third
    // slot for the next address.
    EXPECT_TRUE(limiter.admit("192.0.2.1", false)) << "a proxy's address is not capped";
    held.push_back(limiter.admit("192.0.2.2"));
    EXPECT_FALSE(limiter.admit("192.0.2.3")) << "the total is reached";
    EXPECT_FALSE(limiter.admit("192.0.2.3", false));
    held.front().reset();
    EXPECT_EQ(limiter.open(), 2u);
    EXPECT_TRUE(limiter.admit("192.0.2.1")) << "a closed connection makes room";
}

TEST(ConnectionLimiter, ShedsTheConnectionWaitingLongestWhenFull) {
    ConnectionLimiter limiter(3, 2);
    std::vector<std::string> shed;
    auto telling = [&shed](const char* name) { return [&shed, name] { shed.push_back(name); }; };
    std::optional<ConnectionLimiter::Ticket> first = limiter.admit("192.0.2.1");
    std::optional<ConnectionLimiter::Ticket> second = limiter.admit("192.0.2.1");
    std::optional<ConnectionLimiter::Ticket> third = limiter.admit("192.0.2.2");
    first->waiting(telling("first"));
    second->waiting(telling("second"));
    third->waiting(telling("third"));
    first->working();
    second->waiting(telling("second again")); // a new wait counts from now

    // All three slots are taken. The first connection is working and the second began a new wait,
    // so the third has waited longest and is shed.
    std::optional<ConnectionLimiter::Ticket> fourth = limiter.admit("192.0.2.3");
    ASSERT_TRUE(fourth);
    EXPECT_EQ(shed, std::vector<std::string>{"third"});
    EXPECT_EQ(limiter.open(), 3u);
    // Its slot passed to the fourth when it was shed, so ending the ticket must not lower the
    // count again.
    third.reset(); // the shed connection ends later and frees nothing twice
    EXPECT_EQ(limiter.open(), 3u);
    EXPECT_FALSE(limiter.admit("192.0.2.1")) << "the address cap holds even with a slot to shed";
    // Sheds the second connection. The new ticket ends with the statement, which leaves the first
    // and the fourth.
    EXPECT_TRUE(limiter.admit("192.0.2.4"));
    EXPECT_EQ(shed, (std::vector<std::string>{"third", "second again"}));
    EXPECT_EQ(limiter.open(), 2u) << "the temporary ticket ended";

    fourth->working();
    EXPECT_TRUE(limiter.admit("192.0.2.5")) << "a free slot is taken without shedding";
    // The fifth has not called waiting(), so it cannot be shed either, and the three slots are
    // full.
    std::optional<ConnectionLimiter::Ticket> fifth = limiter.admit("192.0.2.5");
    EXPECT_FALSE(limiter.admit("192.0.2.6")) << "every connection works: nothing to shed";
    EXPECT_EQ(shed.size(), 2u);
}

TEST(BodyBudget, OneHolderTakesAtMostItsShare) {
    BodyBudget budget(100, 60);
    BodyBudget::Reservation first = budget.open("vfr");
    BodyBudget::Reservation second = budget.open("vfr");
    EXPECT_TRUE(first.grow(40));
    // 40 + 21 = 61 passes the share of 60, though the budget of 100 still has room.
    EXPECT_FALSE(second.grow(21)) << "over the share of one holder";
    EXPECT_TRUE(second.grow(20));
    BodyBudget::Reservation other = budget.open("other");
    EXPECT_FALSE(other.grow(41));
    EXPECT_TRUE(other.grow(40));
    first.release();
    // The release leaves this holder with 20, so 40 more reaches its share of 60 and, with the
    // other's 40, the whole 100.
    EXPECT_TRUE(second.grow(40));
    BodyBudget::Reservation anonymous = budget.open();
    EXPECT_FALSE(anonymous.grow(1)) << "the whole budget is taken";
}

TEST(BodyBudget, ReservationsShareTheBudgetAndGiveItBack) {
    BodyBudget budget(100, 100);
    {
        BodyBudget::Reservation first = budget.open();
        EXPECT_TRUE(first.grow(60));
        BodyBudget::Reservation second = budget.open();
        EXPECT_FALSE(second.grow(41));
        EXPECT_EQ(second.bytes(), 0u);
        EXPECT_TRUE(second.grow(40));
        EXPECT_EQ(budget.available(), 0u);
        // The move carries the 60 bytes along, so nothing becomes available until `moved` releases
        // them.
        BodyBudget::Reservation moved = std::move(first);
        EXPECT_EQ(budget.available(), 0u);
        moved.release();
        EXPECT_EQ(budget.available(), 60u);
    }
    EXPECT_EQ(budget.available(), 100u);
    // A reservation that was not opened from a budget has nothing to draw on.
    EXPECT_FALSE(BodyBudget::Reservation().grow(1));
}

TEST(BodyBudget, AReservationRefusedRoomGivesBackAllItHeld) {
    BodyBudget budget(100, 100);
    BodyBudget::Reservation first = budget.open("vfr");
    BodyBudget::Reservation second = budget.open("vfr");
    ASSERT_TRUE(first.grow(50));
    ASSERT_TRUE(second.grow(40));
    // 50 + 40 + 20 = 110 passes the budget, and the refusal also gives up the 40 already held.
    EXPECT_FALSE(second.grow(20));
    EXPECT_EQ(second.bytes(), 0u);
    EXPECT_EQ(budget.available(), 50u);
    EXPECT_TRUE(first.grow(50)) << "the refused reservation's bytes are free at once";
}

TEST(LoginThrottle, DelaysDoubleUpToTheLongestAndAreForgotten) {
    LoginThrottle::Policy policy;
    policy.freeFailuresPerUser = 2;
    policy.freeFailuresPerAddress = 100;
    LoginThrottle throttle(policy);
    // The entry at index n is the wait after n failures: two are free, then 1 doubles up to 32
    // after seven, and the next step, 64, is cut to 60.
    const long expected[] = {0, 0, 1, 2, 4, 8, 16, 32, 60, 60};
    for (long delay : expected) {
        EXPECT_EQ(throttle.waitBeforeAttempt("vfr", "a").count(), delay);
        throttle.failed("vfr", "a");
    }
    throttle.advanceClockForTesting(std::chrono::seconds(59));
    // Asked from another address, the user still waits the remaining 60 - 59 = 1 second, so the
    // record follows the name.
    EXPECT_EQ(throttle.waitBeforeAttempt("vfr", "b").count(), 1);
    EXPECT_EQ(throttle.waitBeforeAttempt("other", "a").count(), 0);
    throttle.advanceClockForTesting(policy.forgetAfter);
    // This failure counts as the first of the two free ones again.
    throttle.failed("vfr", "a");
    EXPECT_EQ(throttle.waitBeforeAttempt("vfr", "a").count(), 0) << "old failures are forgotten";
}

TEST(LoginThrottle, HoldsABoundedNumberOfRecords) {
    LoginThrottle::Policy policy;
    policy.freeFailuresPerUser = 0;
    policy.freeFailuresPerAddress = 100;
    policy.maxRecords = 50;
    LoginThrottle throttle(policy);
    throttle.failed("first", "a");
    for (int i = 0; i < 1000; ++i)
        throttle.failed("guess" + std::to_string(i), "a");
    // Asked from "b", because address "a" has passed its own 100 free failures and would add a
    // delay.
    EXPECT_EQ(throttle.waitBeforeAttempt("first", "b").count(), 0) << "the oldest record made room";
    EXPECT_GT(throttle.waitBeforeAttempt("guess999", "b").count(), 0);
}

// A temporary name ends in ".tmp-" and six letters or digits, possibly more than once, and what
// stands before it must be a sync file name. Five or seven characters, a dash among them, or a
// foreign name such as "users" do not match.
TEST(OrphanedTemporaryName, MatchesOnlyTheTemporaryFilesOfOwnFiles) {
    struct Case {
        const char* name;
        bool orphan;
    } cases[] = {
        {"012301230123012an.agn.tmp-Ab12Cd", true},
        {"012301230123012xm.xml.tmp-000000", true},
        {"012301230123012an.agn.tmp-Ab12Cd.tmp-zzzzzz", true},
        {"012301230123012an.agn", false},
        {"012301230123012an.agn.tmp-Ab12C", false},
        {"012301230123012an.agn.tmp-Ab12Cde", false},
        {"012301230123012an.agn.tmp-Ab-2Cd", false},
        {"012301230123012su.bmp.tmp-Ab12Cd", false},
        {"users.tmp-Ab12Cd", false},
        {".tmp-Ab12Cd", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOrphanedTemporaryName(c.name, isSyncFileName), c.orphan) << c.name;
}

} // namespace
} // namespace sylva::server
