#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// How a second start on a data directory, which must not run (DataDirectoryLock), brings the game
// that runs there to the front instead, as desktop programs do: the running game owns a name on the
// session bus made from its data directory and serves the method Raise on it.
class WindowRaiseService {
public:
    // Owns the name for `dataDirectory` on the bus at `busAddress` and serves it from a thread of its
    // own, on which `onRaise` runs. Returns once the name is owned, or at most a second later; without
    // a bus (an empty address) nothing is served. Failing to serve is logged as a warning.
    WindowRaiseService(std::string busAddress, const std::filesystem::path& dataDirectory,
                       std::function<void()> onRaise);
    // Returns at once: a call in flight is cancelled.
    ~WindowRaiseService();
    WindowRaiseService(const WindowRaiseService&) = delete;
    WindowRaiseService& operator=(const WindowRaiseService&) = delete;

    // Asks the game that serves `dataDirectory` to raise its window and waits for its answer (two
    // seconds at most); false, with the reason in `why`, when none answers.
    static bool AskToRaise(const std::string& busAddress, const std::filesystem::path& dataDirectory,
                           std::string* why = nullptr);

    // "klondike.Game.d" and a hash of the directory's canonical path: every spelling of one directory
    // gives the same name.
    static std::string BusName(const std::filesystem::path& dataDirectory);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
