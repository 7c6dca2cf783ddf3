#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

// An instant of the wall clock as saved in records: ISO 8601 local time with its offset,
// "2026-12-26T09:30:00.000+01:00". Reading takes any form the wall clock parses; a time without an
// offset is local.
struct DateTime {
    std::int64_t UtcMs = 0;

    static DateTime Now();
    std::string ToIso8601() const;

    bool operator==(const DateTime&) const = default;
};

template <>
struct platform::JsonConverter<DateTime> {
    static bool Read(const Json& json, DateTime& value, std::string& error);
    static Json Write(const DateTime& value) { return Json(value.ToIso8601()); }
};
