#pragma once

#include <atomic>

namespace platform::notify {

enum class PermissionStatus { Pending, Granted, Denied };

// The answer to a request for permission to notify: pending until the check ends, which takes
// place off the main thread; read it once per frame.
class PermissionRequest {
public:
    PermissionStatus Status() const { return status_.load(); }
    void Resolve(bool granted) { status_ = granted ? PermissionStatus::Granted : PermissionStatus::Denied; }

private:
    std::atomic<PermissionStatus> status_{PermissionStatus::Pending};
};

}  // namespace platform::notify
