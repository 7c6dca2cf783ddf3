/*
 * Checks how ProjectInfo is found, deciphered and filled from a resource whose own file name
 * carries the key. A test writes such a file under resources, calls Load and compares fields and
 * log lines. With no resource the record is empty and nothing is logged; with a broken one it is
 * empty too, but one error gives the reason without quoting the content or the key. CreateFromDict
 * is also tested directly, without files.
 */
#include <gtest/gtest.h>

#include "core/base/Caesar.h"
#include "core/base/EncryptKey.h"
#include "core/base/ProjectInfo.h"
#include "core/base/Yaxx.h"
#include "core/res/StreamingFixture.h"
#include "platform/engine/FileIO.h"

namespace {

using Json = nlohmann::ordered_json;

class ProjectInfoTest : public StreamingFixture {
protected:
    // A resource as the build ships it: "yaxx" + the key text shifted back, enciphered under the
    // key text's XXTEA form.
    void WriteResource(const std::string& prefix, const std::string& keyText, const std::string& plain) {
        // Shifting back here lets the reader shift forward by the same NameKeyShift to regain
        // keyText. Digits do not move, so abcdefghij0123 keeps its 0123 in the name.
        const std::string name = prefix + Caesar::Decrypt(keyText, ProjectInfo::NameKeyShift) + ".bytes";
        ASSERT_TRUE(
            platform::WriteFileAtomic(root / "resources" / name, Yaxx::Encrypt(plain, EncryptKey(keyText).XxTeaKey())));
    }
};

}  // namespace

TEST_F(ProjectInfoTest, WithoutAResourceTheRecordIsEmpty) {
    // A file without the expected name is passed over silently, not reported as a broken resource.
    ASSERT_TRUE(platform::WriteFileAtomic(root / "resources" / "notes.txt", "not project information"));
    ProjectInfo info = ProjectInfo::Load();
    EXPECT_EQ(info.EncryptedKey, "");
    EXPECT_EQ(info.ProjectId, "");
    EXPECT_TRUE(logs.empty());
}

TEST_F(ProjectInfoTest, TheResourceIsDecipheredWithTheKeyItsNameCarries) {
    // The prefix is in mixed case here and in lower case further down, and both are found, so its
    // case does not matter.
    WriteResource("YaXx", "abcdefghij0123", R"({"1":"solitaire","100":true,"102":"bundle-key","903":"<RSA/>"})");
    ProjectInfo info = ProjectInfo::Load();
    EXPECT_EQ(info.ProjectId, "solitaire");
    EXPECT_TRUE(info.EnableEngineSDK);
    EXPECT_EQ(info.EncryptedKey, "bundle-key");
    EXPECT_EQ(info.PublicKeyRsaXML, "<RSA/>");
    EXPECT_EQ(info.ReleaseProjectId, "");
    EXPECT_TRUE(logs.empty());
}

TEST_F(ProjectInfoTest, ABrokenResourceGivesTheEmptyRecordAndLogsNoSecret) {
    struct Case {
        const char* what;
        std::string plain;
        bool rightKey;
        const char* reason;
    };
    // A single bad member spoils the whole record: in the third case 102 is valid, yet
    // EncryptedKey stays empty because of the member "key". The second text lacks its closing
    // brace.
    const Case cases[] = {
        {"wrong key", R"({"102":"secret-bundle-key"})", false, "cannot decipher the resource"},
        {"not JSON", R"({"102":"secret-bundle-key")", true, "the resource is not a JSON object"},
        {"member name not an integer", R"({"102":"secret-bundle-key","key":"x"})", true,
         "a member name is not an integer"},
        {"number for a text", R"({"102":12345})", true, "the value of key 102 does not fit its field"},
        {"text for a flag", R"({"100":"secret-bundle-key"})", true, "the value of key 100 does not fit its field"},
    };
    for (const auto& c : cases) {
        // Removes the previous case's resource, so Load can only find the one written below.
        std::filesystem::remove_all(root / "resources");
        std::filesystem::create_directories(root / "resources");
        logs.clear();
        const std::string keyText = "abcdefghij0123";
        const std::string name = "yaxx" + Caesar::Decrypt(keyText, ProjectInfo::NameKeyShift) + ".bytes";
        const std::string cipherKey = c.rightKey ? EncryptKey(keyText).XxTeaKey() : "another key";
        ASSERT_TRUE(platform::WriteFileAtomic(root / "resources" / name, Yaxx::Encrypt(c.plain, cipherKey)));

        ProjectInfo info = ProjectInfo::Load();
        EXPECT_EQ(info.EncryptedKey, "") << c.what;
        // Stops the test here if the count is wrong, because logs[0] is read next.
        ASSERT_EQ(logs.size(), 1u) << c.what;
        EXPECT_EQ(logs[0].text, std::string("Load ProjectInfo failed: ") + c.reason) << c.what;
        EXPECT_EQ(logs[0].type, platform::LogType::Error);
        EXPECT_FALSE(AnyLogContains("secret")) << c.what;
        EXPECT_FALSE(AnyLogContains(keyText)) << c.what;
    }
}

TEST(ProjectInfoDictTest, AMissingKeyLeavesItsFieldAndNullClearsAText) {
    // Neither the null under 105 nor the number under 7 makes the call fail, and EnableEngineSDK
    // keeps its default because 100 is not given.
    auto info = ProjectInfo::CreateFromDict({{1, Json("id")}, {105, Json(nullptr)}, {7, Json(42)}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ProjectId, "id");
    EXPECT_EQ(info->TrackServerHost, "");
    EXPECT_FALSE(info->EnableEngineSDK);
    std::string error;
    // The number 1 is not converted to a flag: the result is empty and the message names the key.
    EXPECT_FALSE(ProjectInfo::CreateFromDict({{100, Json(1)}}, &error));
    EXPECT_EQ(error, "the value of key 100 does not fit its field");
}
