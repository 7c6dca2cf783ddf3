/*
 * Checks the random ranges, the parsing and conversion of wall-clock times, and the link between
 * wall clock and engine time. Seed, generator, injected time and time zone are shared state. Tests
 * therefore set what they depend on first, and those that replace the generator or the clock put
 * the normal one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "support/TimeZone.h"

using namespace platform;

TEST(Random, IntRangeExcludesItsUpperBound) {
    Random::SetSeed(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
    }
    EXPECT_TRUE(sawMin);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // The largest generator value must map to the upper end itself, and zero to the lower end.
    Random::SetGenerator([] { return 0xFFFFFFFFu; });
    EXPECT_FLOAT_EQ(Random::Range(80.0f, 100.0f), 100.0f);
    Random::SetGenerator([] { return 0u; });
    EXPECT_FLOAT_EQ(Random::Range(80.0f, 100.0f), 80.0f);
    Random::SetGenerator(nullptr);
}

TEST(Random, SameSeedSameSequence) {
    Random::SetSeed(42);
    int a[5];
    for (int& v : a) v = Random::Range(0, 1000);
    Random::SetSeed(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000), v);
}

TEST(WallClock, ParsesIsoTimes) {
    ScopedTimeZone tz("UTC");
    struct Case {
        const char* text;
        std::optional<int64_t> utcMs;
    };
    // 10:30 at +01:00 is 09:30 UTC, hence the same number. A date alone means midnight, 34200000
    // ms (9.5 hours) earlier.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-26T09:30:00Z", 1798277400000},
        {"2026-12-26T09:30:00.250Z", 1798277400250},
        {"2026-12-26T10:30:00+01:00", 1798277400000},
        {"2026-12-26T09:30", 1798277400000},
        {"2026-12-26", 1798243200000},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-12-26T09:30:00Zjunk", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(WallClock::ParseIso8601(c.text), c.utcMs) << c.text;
}

TEST(WallClock, LocalTimeFollowsTz) {
    // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC: 20:00 on the 26th
    // becomes 05:00 on the 27th.
    ScopedTimeZone tz("JST-9");
    auto ms = WallClock::ParseIso8601("2026-12-26T20:00:00Z");
    ASSERT_TRUE(ms);
    LocalTime local = WallClock::ToLocal(*ms);
    EXPECT_EQ(local.Day, 27);
    EXPECT_EQ(local.Hour, 5);
    EXPECT_EQ(local.DayOfWeek, 0);  // a Sunday
    EXPECT_EQ(WallClock::FromLocal(local), *ms);
}

TEST(WallClock, InjectedStartRunsOnWithEngineTime) {
    Time::ResetForTests();
    WallClock::SetNow(1'000'000);
    EXPECT_EQ(WallClock::NowUtcMs(), 1'000'000);
    for (int i = 0; i < 60; ++i) Time::BeginFrame(1.0f / 60.0f);
    // Sixty frames of 1/60 second add 1000 ms; the tolerance absorbs float rounding.
    EXPECT_NEAR(static_cast<double>(WallClock::NowUtcMs()), 1'001'000.0, 1.0);
    // Without an injected start the real clock is used again.
    WallClock::SetNow(std::nullopt);
    EXPECT_GT(WallClock::NowUtcMs(), 1'700'000'000'000);
    Time::ResetForTests();
}
