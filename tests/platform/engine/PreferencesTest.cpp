/*
 * Drives the preference store through its load, set, save and reload cycle on files in a temporary
 * directory, then checks both the values read back and the bytes on disk. The tests work on the
 * one instance that Preferences::Instance() returns. Load picks the file and replaces what the
 * store holds, the setters change memory, and Save writes to the file last loaded. Broken,
 * repeated, oversized and badly encoded input is written by hand, and LogCapture counts the
 * messages it causes.
 */
#include "platform/engine/Preferences.h"

#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/FileIO.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::LogType;
using platform::Preferences;

// GoogleTest builds a new fixture object for each test, so dir_ is new each time, while prefs_
// refers to the same store throughout.
class PreferencesTest : public ::testing::Test {
protected:
    Preferences& prefs_ = Preferences::Instance();
    TempDir dir_;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndLoad) {
    auto file = dir_ / Preferences::FileName;
    prefs_.Load(file);
    prefs_.SetInt("S_PREF_SOUND_OPEN", 0);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    prefs_.SetInt("min", -2147483647 - 1);
    // Quotes, line breaks and a three-byte UTF-8 character must come back from the JSON file
    // unchanged.
    prefs_.SetString("session_record", "{\n  \"uid\": \"\xe4\xbd\xa0\"\n}");
    // A key holds one value of one type: the string set next replaces the int, so the GetInt at
    // the end falls back to its default 7.
    prefs_.SetInt("replaced", 1);
    prefs_.SetString("replaced", "now text");
    ASSERT_TRUE(prefs_.Save());

    // Emptying the store first means the values checked below can have come from nowhere but the
    // file.
    prefs_.ResetForTests();
    EXPECT_FALSE(prefs_.HasKey("S_PREF_SOUND_OPEN"));
    prefs_.Load(file);
    // The default 1 differs from the saved 0, so a lost key could not pass for a stored one.
    EXPECT_EQ(prefs_.GetInt("S_PREF_SOUND_OPEN", 1), 0);
    EXPECT_EQ(prefs_.GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(prefs_.GetString("session_record"), "{\n  \"uid\": \"\xe4\xbd\xa0\"\n}");
    EXPECT_EQ(prefs_.GetString("replaced"), "now text");
    EXPECT_EQ(prefs_.GetInt("replaced", 7), 7);
}

TEST_F(PreferencesTest, ReadsFallBackToTheDefaultOnAbsentKeysAndOtherTypes) {
    prefs_.SetInt("AgreePrivacyCheck_DM", 1);
    prefs_.SetString("text", "12");
    EXPECT_EQ(prefs_.GetInt("absent", -1), -1);
    // A string of digits is not converted: "12" read as an int gives the default.
    EXPECT_EQ(prefs_.GetInt("text", -1), -1);
    EXPECT_EQ(prefs_.GetString("AgreePrivacyCheck_DM", "d"), "d");
    EXPECT_EQ(prefs_.GetString("absent"), "");
    EXPECT_TRUE(prefs_.HasKey("AgreePrivacyCheck_DM"));
    EXPECT_FALSE(prefs_.HasKey("absent"));
}

TEST_F(PreferencesTest, NothingIsWrittenBeforeSave) {
    auto file = dir_ / Preferences::FileName;
    prefs_.Load(file);
    prefs_.SetInt("Loading.AgreePrivacyCheck", 1);
    EXPECT_EQ(platform::ReadFile(file), std::nullopt);
    ASSERT_TRUE(prefs_.Save());
    EXPECT_NE(platform::ReadFile(file), std::nullopt);
}

TEST_F(PreferencesTest, WithoutALoadedFileSaveWritesNothing) {
    prefs_.SetInt("key", 1);
    EXPECT_FALSE(prefs_.Save());
    EXPECT_EQ(prefs_.GetInt("key"), 1);
}

TEST_F(PreferencesTest, BrokenFileGivesAnEmptyStoreAndOneWarning) {
    // One object cut short, three valid JSON documents whose root is not an object, and two bytes
    // that are not UTF-8.
    const char* broken[] = {"{\"a\": 1,", "[1, 2]", "null", "\"text\"", "\xff\xfe"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        auto file = dir_ / Preferences::FileName;
        WriteText(file, text);
        // Set before Load to show that a file that cannot be used still clears the values held in
        // memory.
        prefs_.SetInt("stale", 1);
        LogCapture log;
        prefs_.Load(file);
        EXPECT_FALSE(prefs_.HasKey("stale"));
        EXPECT_FALSE(prefs_.HasKey("a"));
        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        EXPECT_EQ(platform::ReadFile(file), std::nullopt) << "kept aside before the next Save can replace it";
        prefs_.SetInt("a", 2);
        ASSERT_TRUE(prefs_.Save());
        // After the broken file is moved away, the store still knows its path, so Save writes a
        // good file there and this Load reads it.
        prefs_.Load(file);
        EXPECT_EQ(prefs_.GetInt("a"), 2);
    }
}

TEST_F(PreferencesTest, EveryBrokenFileIsKeptAsideNumbered) {
    const char* broken[] = {"{\"a\": 1,", "[1, 2]", "null", "\"text\"", "\xff\xfe"};
    // The first file set aside has no number and the second gets .2, so five broken files end at
    // .5.
    const char* aside[] = {"prefs.json.broken", "prefs.json.broken.2", "prefs.json.broken.3", "prefs.json.broken.4",
                           "prefs.json.broken.5"};
    auto file = dir_ / Preferences::FileName;
    for (const char* text : broken) {
        WriteText(file, text);
        LogCapture log;
        prefs_.Load(file);
        prefs_.SetString("sound", "on");
        ASSERT_TRUE(prefs_.Save());
        ASSERT_EQ(log.Count(LogType::Warning), 1u);
        EXPECT_NE(log.Of(LogType::Warning)[0].find("prefs.json.broken"), std::string::npos);
    }
    // Compared after the loop, so a later broken file that overwrote an earlier one would be
    // noticed here.
    for (std::size_t i = 0; i < std::size(broken); ++i) EXPECT_EQ(platform::ReadFile(dir_ / aside[i]), broken[i]);
}

TEST_F(PreferencesTest, LeftoversOfInterruptedSavesAreRemovedUnread) {
    auto file = dir_ / Preferences::FileName;
    WriteText(file, "{\"sound\": 1}");
    // The leftover says 0 where the real file says 1, so reading it by mistake would change the
    // value checked below.
    WriteText(dir_ / "prefs.json.tmp.4242.0", "{\"sound\": 0, \"half\":");
    WriteText(dir_ / "prefs.json.tmp.4242.1", "");
    LogCapture log;
    prefs_.Load(file);
    EXPECT_EQ(prefs_.GetInt("sound"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.tmp.4242.0"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.tmp.4242.1"));
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
}

TEST_F(PreferencesTest, ValuesOfUnknownTypesAreDroppedWithOneWarning) {
    auto file = dir_ / Preferences::FileName;
    // 4294967296 is 2 to the 32nd, too large for an int, so "big" is dropped just like the float,
    // though it is a whole number.
    WriteText(file, R"({"int": 5, "text": "t", "float": 1.5, "bool": true, "big": 4294967296,
                        "list": [1], "object": {}, "null": null})");
    LogCapture log;
    prefs_.Load(file);
    EXPECT_EQ(prefs_.GetInt("int"), 5);
    EXPECT_EQ(prefs_.GetString("text"), "t");
    for (const char* key : {"float", "bool", "big", "list", "object", "null"}) EXPECT_FALSE(prefs_.HasKey(key)) << key;
    // Six keys are dropped, yet they share a single warning.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

// A key written twice keeps its first place and its last value, as the file has always been read.
TEST_F(PreferencesTest, ARepeatedKeyTakesItsLastValueInItsFirstPlace) {
    auto file = dir_ / Preferences::FileName;
    // Here "b" ends as "two" but stays ahead of "a", whose last value is 3. The last "d" is 1.5,
    // which removes the key even though the earlier 1 could have been kept.
    WriteText(file, R"({"b": 1, "a": "x", "b": "two", "c": 5, "a": 3, "d": 1, "d": 1.5})");
    prefs_.Load(file);
    EXPECT_EQ(prefs_.GetString("b"), "two");
    EXPECT_EQ(prefs_.GetInt("a"), 3);
    EXPECT_FALSE(prefs_.HasKey("d")) << "its last value is of no type the store keeps";
    ASSERT_TRUE(prefs_.Save());
    EXPECT_EQ(platform::ReadFile(file), "{\n  \"b\": \"two\",\n  \"a\": 3,\n  \"c\": 5\n}\n");
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreWithoutWarning) {
    prefs_.SetInt("stale", 1);
    LogCapture log;
    prefs_.Load(dir_ / "absent.json");
    EXPECT_FALSE(prefs_.HasKey("stale"));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(PreferencesTest, InvalidUtf8TextIsSavedReplacedInsteadOfFailing) {
    auto file = dir_ / Preferences::FileName;
    prefs_.Load(file);
    // The literal is split because a hex escape takes in each hex digit that follows, and "b" is
    // one.
    prefs_.SetString("bad",
                     "a\xff"
                     "b");
    ASSERT_TRUE(prefs_.Save());
    prefs_.Load(file);
    // The bytes ef bf bd are U+FFFD, the replacement character, standing in for the one invalid
    // byte.
    EXPECT_EQ(prefs_.GetString("bad"),
              "a\xef\xbf\xbd"
              "b");
}

TEST_F(PreferencesTest, FailedSaveIsLoggedAndKeepsTheStore) {
    // "blocker" is a regular file, so no file can be created beneath it and Save has to fail.
    WriteText(dir_ / "blocker", "x");
    prefs_.Load(dir_ / "blocker" / Preferences::FileName);
    prefs_.SetInt("key", 3);
    // Starts after Load, so the one error counted belongs to Save.
    LogCapture log;
    EXPECT_FALSE(prefs_.Save());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(prefs_.GetInt("key"), 3);
}

}  // namespace
