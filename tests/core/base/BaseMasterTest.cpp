/*
 * Runs BaseMaster::Init against a temporary set of files and checks the static state it fills: the
 * debug flag, Project, AssetLoader and Session. Project information comes first, because its
 * EncryptedKey decides how the loader reads bundles. As that state is shared by the whole process,
 * the fixture puts it back around each test.
 */
#include <gtest/gtest.h>

#include "core/base/BaseMaster.h"
#include "core/base/Caesar.h"
#include "core/base/EncryptKey.h"
#include "core/base/Yaxx.h"
#include "core/res/StreamingFixture.h"
#include "core/session/SessionRecord.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Preferences.h"

namespace {

class BaseMasterTest : public StreamingFixture {
protected:
    void SetUp() override {
        StreamingFixture::SetUp();
        // Preferences and the session record outlive a test, so both are cleared before Init can
        // read them.
        platform::Preferences::Instance().ResetForTests();
        SessionRecord::ResetForTests();
        BaseMaster::IsDebug = false;
    }
    void TearDown() override {
        BaseMaster::IsDebug = false;
        // Project and AssetLoader are static; left alone, they would carry one test's key into the
        // next.
        BaseMaster::Project = {};
        BaseMaster::AssetLoader.reset();
        SessionRecord::ResetForTests();
        platform::Preferences::Instance().ResetForTests();
        StreamingFixture::TearDown();
    }

    static constexpr const char* kDebugOff = "[Master]:调试模式关闭，使用'VOSKEL_DEBUG'宏开启。";
    const std::vector<AssetBundle::Asset> assets = {{"a", "text", "plain text"}};
};

}  // namespace

TEST_F(BaseMasterTest, InitKeepsTheDebugFlagOfTheCommandLine) {
    for (bool debug : {false, true}) {
        logs.clear();
        BaseMaster::IsDebug = debug;
        BaseMaster::Init();
        EXPECT_EQ(BaseMaster::IsDebug, debug);
        EXPECT_EQ(Count(kDebugOff), debug ? 0u : 1u);
    }
}

TEST_F(BaseMasterTest, WithoutProjectInformationBundlesAreReadPlain) {
    WriteBundle("b", assets);
    BaseMaster::Init();
    EXPECT_EQ(BaseMaster::Project.EncryptedKey, "");
    ASSERT_NE(BaseMaster::AssetLoader, nullptr);
    auto bundle = BaseMaster::AssetLoader->LoadAssetBundle("b");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Find("a", "text"), "plain text");
    // Holds because SetUp emptied the preferences, so Init finds no earlier session.
    EXPECT_TRUE(BaseMaster::Session.IsNewUser);
}

TEST_F(BaseMasterTest, TheProjectKeyDeciphersTheBundlesAndIsNeverLogged) {
    const std::string bundleKey = "throwaway-bundle-key";
    const std::string nameKey = "q1w2e3r4t5y6u7";
    // The file name carries nameKey shifted back, so shifting it forward by NameKeyShift restores
    // it. The content is enciphered under the dashed form, here q1w2e3r4-t5y6-u7, and member 102
    // supplies the bundle key.
    const std::string resource = "yaxx" + Caesar::Decrypt(nameKey, ProjectInfo::NameKeyShift) + ".bytes";
    ASSERT_TRUE(
        platform::WriteFileAtomic(root / "resources" / resource,
                                  Yaxx::Encrypt(R"({"102":")" + bundleKey + R"("})", EncryptKey(nameKey).XxTeaKey())));
    WriteBundle("b", assets, bundleKey);

    BaseMaster::Init();
    EXPECT_EQ(BaseMaster::Project.EncryptedKey, bundleKey);
    auto bundle = BaseMaster::AssetLoader->LoadAssetBundle("b");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Find("a", "text"), "plain text");
    EXPECT_FALSE(AnyLogContains(bundleKey));
    EXPECT_FALSE(AnyLogContains(nameKey));
}
