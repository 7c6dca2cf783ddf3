/*
 * Tests how a DateTime, held as UTC milliseconds, is written to JSON as local time with an offset
 * and read back to the same instant. The result depends on the time zone of the process, so each
 * test sets the zone before it converts anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/data/DateTime.h"
#include "platform/json/JsonRecord.h"
#include "support/TempDataDir.h"
#include "support/TimeZone.h"

namespace {

class DateTimeTest : public ::testing::Test {
protected:
    static void SetZone(const char* zone) { ScopedTimeZone::Set(zone); }

    ScopedTimeZone zone;
    TempDataDir dir;
};

struct ZoneCase {
    const char* zone;
    std::int64_t utcMs;
    const char* text;
};

TEST_F(DateTimeTest, WritesLocalTimeWithItsOffsetAndReadsTheSameInstant) {
    // POSIX zone strings count hours west of UTC, so "<+02>-2" is two hours ahead. At -1 ms the
    // fraction must borrow from the second before, giving 29:59.999 and not a negative part.
    const ZoneCase cases[] = {
        {"UTC0", 1767225600123, "2026-01-01T00:00:00.123+00:00"},
        {"<+02>-2", 0, "1970-01-01T02:00:00.000+02:00"},
        {"<-0330>3:30", 0, "1969-12-31T20:30:00.000-03:30"},
        {"<-0330>3:30", -1, "1969-12-31T20:29:59.999-03:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        SetZone(c.zone);
        const DateTime time{c.utcMs};
        EXPECT_EQ(platform::JsonToText(time), std::string("\"") + c.text + "\"");
        DateTime read;
        ASSERT_TRUE(platform::JsonFromText(platform::JsonToText(time), read));
        EXPECT_EQ(read, time);
    }
}

TEST_F(DateTimeTest, ReadsTextWithoutOffsetAsLocalAndRefusesOtherText) {
    SetZone("<+02>-2");
    DateTime read;
    ASSERT_TRUE(platform::JsonFromText("\"1970-01-01T02:00:00\"", read));
    // 02:00 local time in a zone two hours ahead is midnight UTC, hence 0.
    EXPECT_EQ(read.UtcMs, 0);

    std::string error;
    EXPECT_FALSE(platform::JsonFromText("\"yesterday\"", read, &error));
    EXPECT_EQ(error, "expected ISO 8601 date-time");
    EXPECT_FALSE(platform::JsonFromText("12", read, &error));
}

}  // namespace
