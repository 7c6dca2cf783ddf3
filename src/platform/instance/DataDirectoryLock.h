#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One game per data directory: whoever saves last would overwrite the other's hand, statistics and
// preferences. The lock is an exclusive flock on the file "klondike.lock" in the directory, held until
// the object goes; the system drops it with the process however that ends, so a game that was killed
// never blocks the next start.
class DataDirectoryLock {
public:
    static constexpr const char* FileName = "klondike.lock";

    enum class Result {
        Acquired,
        Held,    // by another game that is running
        Failed,  // the lock file cannot be opened or locked; `error` says why
    };

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Tries once, without waiting. Acquiring again while held releases the earlier lock first.
    Result Acquire(const std::filesystem::path& dataDirectory, std::string* error = nullptr);

private:
    void Release();

    int fd_ = -1;
};

}  // namespace platform
