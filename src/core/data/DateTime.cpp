/*
 * Converts instants between UTC milliseconds and ISO 8601 text. Writing asks the wall clock for
 * the local calendar fields and works out the offset by comparing them with the UTC value; reading
 * leaves the parsing to the wall clock.
 */
#include "core/data/DateTime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/WallClock.h"

namespace {

// Days since 1970-01-01 in the Gregorian calendar. Years are counted from March, so a leap day
// falls at the end of one. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080,
// giving 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Rounds toward negative infinity where plain division truncates: -90 by 60 gives -2, not -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

DateTime DateTime::Now() { return {platform::WallClock::NowUtcMs()}; }

std::string DateTime::ToIso8601() const {
    const platform::LocalTime t = platform::WallClock::ToLocal(UtcMs);
    const std::int64_t localMs =
        (DaysFromCivil(t.Year, static_cast<unsigned>(t.Month), static_cast<unsigned>(t.Day)) * 86400 + t.Hour * 3600 +
         t.Minute * 60 + t.Second) *
            1000 +
        t.Millisecond;
    // Local time read as if it were UTC, minus the real UTC, is the offset: -12600000 ms gives
    // -210 minutes, printed as -03:30. The sign is split off first because -30 / 60 is 0 and would
    // lose it.
    const std::int64_t offsetMinutes = FloorDiv(localMs - UtcMs, 60000);
    const char sign = offsetMinutes < 0 ? '-' : '+';
    const auto offset = static_cast<int>(std::llabs(offsetMinutes));
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.Year, t.Month, t.Day, t.Hour,
                  t.Minute, t.Second, t.Millisecond, sign, offset / 60, offset % 60);
    return text;
}

bool platform::JsonConverter<DateTime>::Read(const Json& json, DateTime& value, std::string& error) {
    if (!json.is_string()) {
        error = "expected date-time text";
        return false;
    }
    const auto utcMs = WallClock::ParseIso8601(json.get_ref<const std::string&>());
    if (!utcMs) {
        error = "expected ISO 8601 date-time";
        return false;
    }
    value.UtcMs = *utcMs;
    return true;
}
