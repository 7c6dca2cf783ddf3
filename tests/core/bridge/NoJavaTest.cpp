// Cases that need a process of their own: the virtual machine is one per process, and reads the
// process locale when it starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/bridge/AndroidAppBase.h"
#include "core/bridge/EmptyAppBase.h"
#include "core/bridge/MobileBase.h"
#include "platform/engine/Scene.h"
#include "platform/java/JavaVm.h"
#include "support/CaseName.h"
#include "support/ChildRun.h"
#include "support/JavaHost.h"
#include "support/LogCapture.h"

using namespace MobileApp;

namespace {

// Set in the environment of the child process. Each test here runs twice: the parent starts the
// test program again for this one test, and the child finds the mark and does the actual checks.
constexpr const char* ChildMark = "KLONDIKE_BRIDGE_CHILD";

bool InChild() { return std::getenv(ChildMark) != nullptr; }

TEST(NoJava, WithoutAJdkTheBridgeFallsBackToTheOfflineBridge) {
    if (!InChild()) {
        // The library path has to be in the environment before the process starts. The parent
        // returns without touching the virtual machine. No exit code means that the child did not
        // finish, a code other than 0 that its checks failed.
        auto code = RunChild("NoJava.WithoutAJdk*", ChildMark,
                             {{"KLONDIKE_JVM_LIBRARY", "/nonexistent/jdk/lib/server/libjvm.so"}});
        ASSERT_TRUE(code.has_value()) << "the child crashed or hung";
        EXPECT_EQ(*code, 0) << "the child's checks failed (its output is above)";
        return;
    }
    // In place before the start is requested, so an error logged at any point from there to the
    // end of Init is caught.
    LogCapture log;
    platform::java::JavaVm::StartAsync({KLONDIKE_BINARY_DIR "/klondike-host.jar", {}, {}, {}});
    MobileBase::Init(false);
    EXPECT_NE(dynamic_cast<EmptyAppBase*>(MobileBase::AppBase()), nullptr);
    auto errors = log.Of(platform::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no Java virtual machine at /nonexistent/jdk/lib/server/libjvm.so"), std::string::npos)
        << errors[0];
    EXPECT_EQ(MobileBase::GetCountryCode(), "US");
    MobileBase::ResetForTests();
    platform::Scene::Instance().ResetForTests();
}

// A class archive the virtual machine cannot use (made by another JDK, or damaged) is passed over:
// the classes load as without one and the host still answers.
TEST(NoJava, ABrokenClassArchiveIsPassedOverAndTheHostStillStarts) {
    if (!InChild()) {
        // No settings are passed on, but a new process is still needed, because the archive is
        // chosen when the virtual machine starts.
        auto code = RunChild("NoJava.ABrokenClassArchive*", ChildMark, {});
        ASSERT_TRUE(code.has_value()) << "the child crashed or hung";
        EXPECT_EQ(*code, 0) << "the child's checks failed (its output is above)";
        return;
    }
    const auto archive = JavaHost::DataDirectory() / "broken.jsa";
    // The temporary stream closes at the end of the statement, so the 4096 bytes are written
    // before the virtual machine looks at the file.
    std::ofstream(archive, std::ios::binary) << std::string(4096, '\x5a');
    LogCapture log;
    platform::java::JavaVm::StartAsync(
        {KLONDIKE_BINARY_DIR "/klondike-host.jar",
         {"klondike.dataDir=" + JavaHost::DataDirectory().string(), "klondike.headless=true"},
         {},
         archive.string()});
    MobileBase::Init(false);
    EXPECT_NE(dynamic_cast<AndroidAppBase*>(MobileBase::AppBase()), nullptr);
    // Passing over the archive must not count as an error, or it would look like a failed start.
    EXPECT_TRUE(log.Of(platform::LogType::Error).empty());
    MobileBase::ResetForTests();
    platform::Scene::Instance().ResetForTests();
}

// The environment for the child and the answers expected from it. An empty optional removes a
// variable, so that a value from the environment of the test run cannot take part.
struct LocaleCase {
    const char* name;
    std::map<std::string, std::optional<std::string>> env;
    const char* language;
    const char* country;
};

class DeviceLocale : public ::testing::TestWithParam<LocaleCase> {};

// The system need not have generated the locale: the host reads the locale settings themselves.
TEST_P(DeviceLocale, TheHostAnswersLanguageAndCountryOfTheProcessLocale) {
    if (!InChild()) {
        // The full name has the form Settings/DeviceLocale.Test/Lang. The leading star covers the
        // prefix, and the slash with no star at the end keeps "Lang" from also matching
        // "MessagesOverLang".
        auto code = RunChild("*DeviceLocale.*/" + std::string(GetParam().name), ChildMark, GetParam().env);
        ASSERT_TRUE(code.has_value()) << "the child crashed or hung";
        EXPECT_EQ(*code, 0) << "the child's checks failed (its output is above)";
        return;
    }
    ASSERT_TRUE(JavaHost::Start());
    MobileBase::Init(false);
    ASSERT_NE(dynamic_cast<AndroidAppBase*>(MobileBase::AppBase()), nullptr);
    EXPECT_EQ(MobileBase::GetLanguageCode(), GetParam().language);
    EXPECT_EQ(MobileBase::GetCountryCode(), GetParam().country);
    MobileBase::ResetForTests();
    platform::Scene::Instance().ResetForTests();
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG, so variables of higher rank are removed
// where a lower one is under test. Encoding and modifier are cut off: "fr_CA@euro" gives "fr" and
// "CA". "it" has no country and answers an empty one, and "C.UTF-8" counts as English without a
// country.
INSTANTIATE_TEST_SUITE_P(
    Settings, DeviceLocale,
    ::testing::Values(
        LocaleCase{
            "Lang", {{"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", "de_DE.UTF-8"}}, "de", "DE"},
        LocaleCase{"MessagesOverLang",
                   {{"LC_ALL", std::nullopt}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                   "pt",
                   "BR"},
        LocaleCase{"AllOverEverything", {{"LC_ALL", "fr_CA@euro"}, {"LANG", "de_DE.UTF-8"}}, "fr", "CA"},
        LocaleCase{"NoCountry", {{"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", "it"}}, "it", ""},
        LocaleCase{"PosixLocale", {{"LC_ALL", "C.UTF-8"}}, "en", ""}),
    CaseName{});

}  // namespace
