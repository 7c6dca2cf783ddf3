/*
 * Supplies the current time in UTC milliseconds and converts between UTC, local calendar fields,
 * day numbers and ISO 8601 text. NowLocal and DayNumber both start from NowUtcMs, so an injected
 * time reaches them too. Local conversions use the C library's time zone, while text with an
 * explicit zone is computed arithmetically through DaysFromCivil.
 */
#include "platform/engine/WallClock.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "platform/engine/Time.h"

namespace platform {
namespace {

struct ClockState {
    std::optional<int64_t> startUtcMs;
    double startEngineTime = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Moves `pos` only on success. The end pointer is compared because from_chars stops early without
// an error: "7:" read as two digits yields 7 but is refused.
bool ReadInt(std::string_view text, size_t& pos, size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    if (ec != std::errc() || ptr != text.data() + pos + digits) return false;
    pos += digits;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Counts years from March, which puts the leap day last. For 1970-01-01, y becomes 1969, era 4,
// yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Rounds down for negative years too, which keeps yoe within 0..399: year -1 gives era -1 and
    // yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

int64_t WallClock::NowUtcMs() {
    auto& state = State();
    if (state.startUtcMs) {
        // Follows frame time, so it stands still within a frame. Injected as 1000 at engine time
        // 2.0, it reads 1500 at 2.5.
        return *state.startUtcMs + static_cast<int64_t>((Time::TimeSinceStart() - state.startEngineTime) * 1000.0);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::NowLocal() { return ToLocal(NowUtcMs()); }

int64_t WallClock::DayNumber() { return LocalDayNumber(NowUtcMs()); }

LocalTime WallClock::ToLocal(int64_t utcMs) {
    int64_t ms = utcMs % 1000;
    int64_t secs = utcMs / 1000;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 becomes second -1
    // with 999 ms.
    if (ms < 0) {
        ms += 1000;
        --secs;
    }
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,           tm.tm_hour,
                     tm.tm_min,         tm.tm_sec,     static_cast<int>(ms), tm.tm_wday};
}

int64_t WallClock::FromLocal(const LocalTime& local) {
    std::tm tm{};
    tm.tm_year = local.Year - 1900;
    tm.tm_mon = local.Month - 1;
    tm.tm_mday = local.Day;
    tm.tm_hour = local.Hour;
    tm.tm_min = local.Minute;
    tm.tm_sec = local.Second;
    // Lets mktime work out whether daylight saving applies on that date. DayOfWeek is not used.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm)) * 1000 + local.Millisecond;
}

// Goes through the calendar date instead of dividing milliseconds, so a local day of 23 or 25
// hours still counts as one.
int64_t WallClock::LocalDayNumber(int64_t utcMs) {
    LocalTime local = ToLocal(utcMs);
    return DaysFromCivil(local.Year, static_cast<unsigned>(local.Month), static_cast<unsigned>(local.Day));
}

std::optional<int64_t> WallClock::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    LocalTime t;
    if (!ReadInt(text, pos, 4, t.Year) || !Expect(text, pos, '-') || !ReadInt(text, pos, 2, t.Month) ||
        !Expect(text, pos, '-') || !ReadInt(text, pos, 2, t.Day))
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!ReadInt(text, pos, 2, t.Hour) || !Expect(text, pos, ':') || !ReadInt(text, pos, 2, t.Minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadInt(text, pos, 2, t.Second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // Takes three characters; a fourth digit would then fail as an unknown zone.
                if (!ReadInt(text, pos, 3, t.Millisecond)) return std::nullopt;
            }
        }
    }
    // The day is not checked against the month: February 31 passes and carries over into March.
    // Second 60 likewise runs into the next minute.
    if (t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > 31 || t.Hour > 23 || t.Minute > 59 || t.Second > 60)
        return std::nullopt;
    // A date alone also ends here and means local midnight. Past this line text[pos] is within
    // bounds.
    if (pos == text.size()) return FromLocal(t);

    int offsetMinutes = 0;
    if (text[pos] == 'Z') {
        ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int hh = 0, mm = 0;
        if (!ReadInt(text, pos, 2, hh) || !Expect(text, pos, ':') || !ReadInt(text, pos, 2, mm)) return std::nullopt;
        offsetMinutes = sign * (hh * 60 + mm);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    int64_t days = DaysFromCivil(t.Year, static_cast<unsigned>(t.Month), static_cast<unsigned>(t.Day));
    // The offset is subtracted to reach UTC: 12:00+02:00 gives 10:00.
    int64_t secs = days * 86400 + t.Hour * 3600 + t.Minute * 60 + t.Second - offsetMinutes * 60;
    return secs * 1000 + t.Millisecond;
}

// An empty value returns to the system clock. The engine time is captured here, so the injected
// instant counts from this call.
void WallClock::SetNow(std::optional<int64_t> utcMs) {
    State().startUtcMs = utcMs;
    State().startEngineTime = Time::TimeSinceStart();
}

}  // namespace platform
