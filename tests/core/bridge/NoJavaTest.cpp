// A machine without a JDK: the bridge falls back to the offline bridge. The virtual machine is one per
// process, so the case runs in a child process of its own.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/bridge/EmptyAppBase.h"
#include "core/bridge/MobileBase.h"
#include "platform/engine/App.h"
#include "platform/engine/Scene.h"
#include "platform/java/JavaVm.h"
#include "support/LogCapture.h"

extern char** environ;

namespace {

constexpr const char* ChildMark = "KLONDIKE_NO_JAVA_CHILD";

TEST(NoJava, TheBridgeFallsBackToTheOfflineBridge) {
    if (!std::getenv(ChildMark)) {
        std::vector<std::string> env = {std::string(ChildMark) + "=1",
                                        "KLONDIKE_JVM_LIBRARY=/nonexistent/jdk/lib/server/libjvm.so"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("KLONDIKE_JVM_LIBRARY=", 0) != 0) env.push_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe", filter = "--gtest_filter=NoJava.*";
        char* argv[] = {self.data(), filter.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child crashed or hung";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (its output is above)";
        return;
    }
    LogCapture log;
    platform::java::JavaVm::StartAsync({KLONDIKE_BINARY_DIR "/klondike-host.jar", {}, {}});
    MobileApp::MobileBase::Init(false);
    EXPECT_NE(dynamic_cast<MobileApp::EmptyAppBase*>(MobileApp::MobileBase::AppBase()), nullptr);
    auto errors = log.Of(platform::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no Java virtual machine at /nonexistent/jdk/lib/server/libjvm.so"), std::string::npos)
        << errors[0];
    EXPECT_EQ(MobileApp::MobileBase::GetCountryCode(), "US");
    MobileApp::MobileBase::ResetForTests();
    platform::Scene::Instance().ResetForTests();
}

}  // namespace
