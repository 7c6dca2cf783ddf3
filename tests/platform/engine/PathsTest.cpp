/*
 * Checks how platform::Paths chooses the data directory and where the resource and streaming
 * directories lie. The fixture's tests feed ResolveDataDirectory a command-line value and
 * environment variables, then compare its answer with a folder below a temporary one. Environment,
 * current directory and the directories set on Paths belong to the whole process, so whatever a
 * test changes has to be put back for the next one.
 */
#include "platform/engine/Paths.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets the variables the resolution reads and puts the originals back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"KLONDIKE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The text is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. nullopt keeps an unset variable apart from an empty one.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // Starts each test with no source set, so the settings of the user running it cannot
        // decide the outcome.
        ClearVariables();
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    static void ClearVariables() {
        for (const char* name : kVariables) ::unsetenv(name);
    }
    static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

    TempDir dir_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, EachSourceWinsOverTheOnesAfterIt) {
    struct Case {
        const char* name;
        bool commandLine, own, xdg, home;
        fs::path expected;  // below the temporary folder
    };
    // Each row drops the strongest source of the row before and leaves the weaker ones set, so it
    // proves one step of the order. The first two sources are used as given, while XDG_DATA_HOME
    // and HOME get a subfolder appended.
    const Case cases[] = {
        {"command line first", true, true, true, true, "cli"},
        {"then KLONDIKE_DATA_DIR", false, true, true, true, "own"},
        {"then XDG_DATA_HOME", false, false, true, true, "xdg/klondike"},
        {"then HOME", false, false, false, true, "home/.local/share/klondike"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a variable set for the previous row would still win in this one.
        ClearVariables();
        if (c.own) Set("KLONDIKE_DATA_DIR", (dir_ / "own").string());
        if (c.xdg) Set("XDG_DATA_HOME", (dir_ / "xdg").string());
        if (c.home) Set("HOME", (dir_ / "home").string());
        std::optional<std::string> commandLine;
        if (c.commandLine) commandLine = (dir_ / "cli").string();

        std::string error;
        auto resolved = platform::Paths::ResolveDataDirectory(commandLine, &error);
        ASSERT_TRUE(resolved) << error;
        EXPECT_EQ(*resolved, dir_.Path() / c.expected);
        // The test never creates these folders, so the call itself must have done it.
        EXPECT_TRUE(fs::is_directory(*resolved));
    }
}

TEST_F(DataDirectoryTest, EmptyAndRelativeValuesAreSkipped) {
    Set("KLONDIKE_DATA_DIR", "");
    Set("XDG_DATA_HOME", "relative/xdg");
    Set("HOME", dir_.Path().string());
    // An empty command-line value counts as not given. The empty and the relative variable are
    // passed over too, which leaves HOME.
    auto resolved = platform::Paths::ResolveDataDirectory(std::string());
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, dir_.Path() / ".local/share/klondike");
}

TEST_F(DataDirectoryTest, RelativeCommandLineDirectoryBecomesAbsolute) {
    auto cwd = fs::current_path();
    fs::current_path(dir_.Path());
    auto resolved = platform::Paths::ResolveDataDirectory(std::string("data"));
    // Restored before the first ASSERT, which would leave the function on failure and keep later
    // tests in the temporary folder.
    fs::current_path(cwd);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, dir_.Path() / "data");
}

TEST_F(DataDirectoryTest, FailuresAreReportedAsTextNotThrown) {
    WriteText(dir_ / "file", "x");
    struct Case {
        const char* name;
        std::optional<std::string> commandLine;
    };
    // The first case relies on SetUp having cleared the variables. The other two fail because a
    // regular file stands where a directory is needed.
    const Case cases[] = {
        {"no source at all", std::nullopt},
        {"parent is a regular file", (dir_ / "file" / "data").string()},
        {"the directory is a regular file", (dir_ / "file").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<fs::path> resolved;
        EXPECT_NO_THROW(resolved = platform::Paths::ResolveDataDirectory(c.commandLine, &error));
        EXPECT_FALSE(resolved);
        EXPECT_FALSE(error.empty());
    }
}

TEST(PathsTest, DirectoriesDefaultBesideTheExecutableUntilSet) {
    auto exeDir = platform::Paths::ExecutableDirectory();
    // Looks for the test program by its file name, so renaming the program means changing this
    // line.
    EXPECT_TRUE(fs::exists(exeDir / "test_platform_engine")) << "this test program's own folder";

    platform::Paths::SetResourceDirectory("/somewhere/res");
    platform::Paths::SetStreamingDirectory("/somewhere/stream");
    EXPECT_EQ(platform::Paths::ResourceDirectory(), "/somewhere/res");
    EXPECT_EQ(platform::Paths::StreamingDirectory(), "/somewhere/stream");

    // An empty path brings back the default beside the executable, and also undoes the settings
    // above for later tests.
    platform::Paths::SetResourceDirectory({});
    platform::Paths::SetStreamingDirectory({});
    EXPECT_EQ(platform::Paths::ResourceDirectory(), exeDir / "resources");
    EXPECT_EQ(platform::Paths::StreamingDirectory(), exeDir / "streaming");
}

}  // namespace
