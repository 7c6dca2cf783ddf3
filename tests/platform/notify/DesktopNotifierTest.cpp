/*
 * Checks which bus address is chosen from two environment variables: the session address if it is
 * set and not empty, otherwise a socket named "bus" in the runtime folder. Real folders are laid
 * out for this, one with a listening Unix socket, because the answer depends on the kind of file
 * found. Each row sets both variables for its own turn of the loop.
 */
#include "platform/notify/DesktopNotifier.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using platform::notify::DesktopNotifier;

namespace {

// A listening Unix socket at `path`, closed with the object.
class UnixSocket {
public:
    explicit UnixSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The struct starts zeroed and its last byte is never copied to, so the path stays
        // null-terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        EXPECT_EQ(::listen(fd_, 1), 0);
    }
    ~UnixSocket() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;

private:
    int fd_;
};

TEST(DesktopNotifierBus, TheAddressComesFromTheEnvironmentOrThereIsNone) {
    TempDir dir;
    const auto withSocket = dir.Path() / "run time";  // the space must be escaped in the address
    const auto withFile = dir.Path() / "file";
    const auto empty = dir.Path() / "empty";
    // Three folders, because each stands for another state of "bus": a socket, an ordinary file,
    // or nothing.
    for (const auto& folder : {withSocket, withFile, empty}) std::filesystem::create_directory(folder);
    // Declared after dir, so the socket is closed before dir is destroyed.
    UnixSocket bus(withSocket / "bus");
    std::ofstream(withFile / "bus") << "not a socket";

    const std::string socketAddress = "unix:path=" + dir.Path().string() + "/run%20time/bus";
    const struct {
        const char* what;
        const char* sessionAddress;
        std::string runtimeDir;
        std::string expected;
    } cases[] = {
        {"the session address wins", "unix:path=/somewhere/else", withSocket.string(), "unix:path=/somewhere/else"},
        {"an empty session address counts as none", "", withSocket.string(), socketAddress},
        {"the runtime folder's bus socket", nullptr, withSocket.string(), socketAddress},
        {"a file that is no socket", nullptr, withFile.string(), ""},
        {"no bus in the runtime folder", nullptr, empty.string(), ""},
        {"neither", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", c.sessionAddress);
        // A std::string cannot be null, so an empty one in the table stands for an unset variable.
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtimeDir.empty() ? nullptr : c.runtimeDir.c_str());
        EXPECT_EQ(DesktopNotifier::SessionBusAddress(), c.expected) << c.what;
    }
}

}  // namespace
