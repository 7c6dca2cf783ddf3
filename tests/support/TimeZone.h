#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The process time zone ($TZ) for a test: set while it lives, the one before restored after.
class ScopedTimeZone {
public:
    ScopedTimeZone() {
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
    }
    explicit ScopedTimeZone(const char* zone) : ScopedTimeZone() { Set(zone); }
    ~ScopedTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};
