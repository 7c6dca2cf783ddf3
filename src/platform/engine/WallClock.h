#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct LocalTime {
    int Year = 1970, Month = 1, Day = 1;  // Month 1..12
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    int DayOfWeek = 4;  // 0 = Sunday
};

// The wall clock: real time unless a start time is injected (`--now`, tests), after which it
// runs on from that instant with the engine's frame time so runs stay repeatable.
class WallClock {
public:
    static int64_t NowUtcMs();
    static LocalTime NowLocal();
    // Days since 1970-01-01 in local time.
    static int64_t DayNumber();

    static LocalTime ToLocal(int64_t utcMs);
    // Returns the UTC instant of a local time; fields out of range are normalised as mktime does.
    static int64_t FromLocal(const LocalTime& local);
    static int64_t LocalDayNumber(int64_t utcMs);

    // Accepts "YYYY-MM-DDTHH:MM[:SS][.fff][Z|±HH:MM]"; without a zone the time is local.
    static std::optional<int64_t> ParseIso8601(std::string_view text);

    static void SetNow(std::optional<int64_t> utcMs);
};

}  // namespace platform
