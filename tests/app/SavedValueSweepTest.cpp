// The sweep: every numeric field of every record the game keeps, set in turn to a value no play makes
// (the limits of int and of int64, -1, a huge double), on a real data directory: a hand in play with a
// long undo list, counters above zero. Each case starts the game in this process on a copy, lets the
// automatic hint come, undoes once, asks for a hint and deals anew, and then the hand holds 52 distinct
// cards at every step, no counter of the player went down, the player's uid is kept, no file was refused
// for an integer, a file that did not load and a hand that could not be played were kept aside; the
// sanitizers of the debug build stop the run at any overflow. The fields are read from the files the
// game wrote, so a new field is swept without a change here.
//
// By default each field gets one of the values, in turn from field to field, and of a list only the
// last entry is swept; KLONDIKE_SWEEP=full gives every field every value, first entries too, and
// KLONDIKE_SWEEP_ONLY=TEXT runs only the cases whose name holds TEXT (as "ingame.dat /UndoActions/0/ScoreAdded =
// INT_MIN", the name each case prints before it runs).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/data/InGameSaveData.h"
#include "core/data/SaveManager.h"
#include "core/session/SessionRecord.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "support/TempDir.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"

namespace {

namespace fs = std::filesystem;
using Json = platform::Json;
using Managers::UI::Pages::PlayPageComs::ToolsArea;

// Where a record lives: its own file, or a text member of the preferences file.
struct Record {
    const char* file;
    const char* prefsKey = nullptr;

    std::string Name() const { return prefsKey ? std::string(file) + ":" + prefsKey : file; }

    std::optional<Json> Read(const fs::path& dir) const {
        const auto text = platform::ReadFile(dir / file);
        if (!text) return std::nullopt;
        Json json = Json::parse(*text, nullptr, false);
        if (!prefsKey) return json.is_discarded() ? std::nullopt : std::optional(json);
        if (!json.is_object() || !json.contains(prefsKey) || !json[prefsKey].is_string()) return std::nullopt;
        Json inner = Json::parse(json[prefsKey].get<std::string>(), nullptr, false);
        return inner.is_discarded() ? std::nullopt : std::optional(inner);
    }
    // The text written, as the loader will read it.
    std::string Write(const fs::path& dir, const Json& json) const {
        std::string text = json.dump();
        if (prefsKey) {
            Json prefs = Json::parse(*platform::ReadFile(dir / file));
            prefs[prefsKey] = text;
            text = prefs.dump();
        }
        EXPECT_TRUE(platform::WriteFileAtomic(dir / file, text));
        return text;
    }
};

const Record kRecords[] = {{"ingame.dat"},
                           {"player.dat"},
                           {"global.dat"},
                           {"journey.dat"},
                           {"seed.dat"},
                           {"notifications.json"},
                           {platform::Preferences::FileName, SessionRecord::PrefsKey}};
const Record& kHand = kRecords[0];
const Record& kPlayer = kRecords[1];
const Record& kSession = kRecords[6];

// The numeric members, as JSON pointers; of a list its last entry (the top of a pile, the entry an
// undo takes back) and, with `firstToo`, its first, which stand for the rest.
void NumericFields(const Json& json, const std::string& path, bool firstToo, std::vector<std::string>& fields) {
    if (json.is_number()) {
        fields.push_back(path);
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) NumericFields(value, path + "/" + key, firstToo, fields);
    } else if (json.is_array() && !json.empty()) {
        if (firstToo && json.size() > 1) NumericFields(json.front(), path + "/0", firstToo, fields);
        NumericFields(json.back(), path + "/" + std::to_string(json.size() - 1), firstToo, fields);
    }
}

struct Value {
    const char* name;
    Json json;
};
const std::vector<Value>& Values() {
    static const std::vector<Value> values = {
        {"INT_MIN", Json(std::numeric_limits<std::int32_t>::min())},
        {"INT_MAX", Json(std::numeric_limits<std::int32_t>::max())},
        {"-1", Json(-1)},
        {"INT64_MIN", Json(std::numeric_limits<std::int64_t>::min())},
        {"INT64_MAX", Json(std::numeric_limits<std::int64_t>::max())},
        {"1e300", Json(1e300)},
    };
    return values;
}

struct Case {
    const Record* record;
    std::string field;
    const Value* value;

    std::string Name() const { return record->Name() + " " + field + " = " + value->name; }
};

Json Changed(const fs::path& base, const Case& c) {
    Json json = *c.record->Read(base);
    json[Json::json_pointer(c.field)] = c.value->json;
    return json;
}

// The player's counters that only ever grow (today's count and the win streak start again by design).
const char* const kCounters[] = {
    "/PlayCount",      "/NewGameCount",           "/WinGameCount",          "/PlayerClickCount",
    "/TotalAdCount",   "/Draw1/GameCount",        "/Draw1/WinCount",        "/Draw3/GameCount",
    "/Draw3/WinCount", "/Draw1/LongestWinStreak", "/Draw3/LongestWinStreak"};

std::map<std::string, std::int64_t> Counters(const Json& player) {
    std::map<std::string, std::int64_t> counters;
    for (const char* name : kCounters) {
        const Json::json_pointer pointer(name);
        if (player.contains(pointer) && player[pointer].is_number_integer())
            counters[name] = player[pointer].get<std::int64_t>();
    }
    return counters;
}

std::string Uid(const fs::path& dir) {
    const auto session = kSession.Read(dir);
    return session && session->contains("uid") ? (*session)["uid"].get<std::string>() : std::string();
}

void TapTool(std::shared_ptr<platform::GButton> ToolsArea::*button) {
    const auto& tools = GameStart::Page()->gamePanelRef()->ToolsArea;
    ASSERT_NE(tools, nullptr);
    GameStart::Tap(GameStart::CentreOf(*(tools.get()->*button)));
}

bool InIdle() { return GameStart::Game() && GameStart::Game()->Machine().CurrentStateType() == EGameState::Idle; }

// The id of the classic hand in play, which the table's own save leaves out.
std::string HandId() { return SaveManager::Instance().InGameSaveData.GameId.value_or(""); }

InGameSaveData HandOnTable() {
    InGameSaveData hand;
    GameStart::Game()->Save(hand);
    return hand;
}

// Every start of the sweep: on one day, with an activity of the Journey current (the host answers
// the remote value that switches the Journey on), so the Journey record holds one.
GameManager& Begin(GameStart& start) {
    platform::WallClock::SetNow(platform::WallClock::ParseIso8601("2026-12-27T12:00:00"));
    RecordingBridge::Install().RemoteInt("journey_1", 1);
    return start.Begin(1080, 1920);
}

// A draw every other action, else a legal tap (a draw when there is none).
void PlayOne(int action) {
    if (const auto tap = action % 2 ? GameStart::FindLegalTap() : std::nullopt) {
        GameStart::Tap(tap->point);
    } else if (const auto stock = GameStart::StockPoint()) {
        GameStart::Tap(*stock);
    }
    GameStart::StepUntil([] { return GameStart::Settled(); }, 600);
}

// A returning player's data directory: a hand of some 150 actions in play, one hint and one undo
// taken, a won and a lost hand in the statistics.
void WriteBase(const fs::path& into) {
    GameStart start;
    auto& manager = Begin(start);
    ASSERT_GE(start.StepUntilSettled(), 0);
    for (int i = 0; i < 150 && InIdle(); ++i) PlayOne(i);
    TapTool(&ToolsArea::button_Hint);
    start.StepUntilSettled();
    TapTool(&ToolsArea::button_Undo);
    start.StepUntilSettled();
    for (int i = 0; i < 5 && InIdle(); ++i) PlayOne(i);
    auto& data = GameDataManager::Instance();
    data.AddStatistics(0, 640, 120, 300);
    data.AddStatistics(1);
    data.AddWinGameCount();
    data.AddTotalAddCount();
    data.AddPlayerClickCount();
    // Written by the Journey and the deal pick only once they change; swept from their first form.
    SaveManager::Instance().SaveJourneyData();
    SaveManager::Instance().SaveSeedData();
    manager.OnQuit();
    platform::Preferences::Instance().Save();
    for (const auto& entry : fs::directory_iterator(start.DataDirectory()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), into / entry.path().filename());
}

// What went wrong in one case; empty when nothing did.
std::vector<std::string> RunCase(const fs::path& base, const Case& c, const std::string& baseGameId,
                                 const std::string& baseUid) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    GameStart start;
    std::string written;
    std::optional<Json> changed;
    start.PrepareData([&](const fs::path& dir) {
        for (const auto& entry : fs::directory_iterator(base))
            fs::copy_file(entry.path(), dir / entry.path().filename());
        changed = Changed(dir, c);
        written = c.record->Write(dir, *changed);
    });
    const fs::path dir = start.DataDirectory();
    const auto playerBefore = c.record == &kPlayer ? changed : kPlayer.Read(dir);
    auto& manager = Begin(start);

    auto fullDeck = [&](const char* when) {
        if (!HandOnTable().HasFullDeck()) fault(std::string("the hand does not hold 52 distinct cards ") + when);
    };
    if (start.StepUntilDealt(1500) < 0) return {"the hand was not dealt"};
    fullDeck("at the start");
    const bool dealtAnew = HandId() != baseGameId;
    // The automatic hint comes after 15 s without input.
    const int hints = GameStart::Game()->SolGameHandler().GetHintTimes();
    GameStart::Step(16 * 60);
    if (GameStart::Game()->SolGameHandler().GetHintTimes() == hints && hints != std::numeric_limits<int>::max())
        fault("no automatic hint came");
    fullDeck("after the automatic hint");
    if (InIdle()) {
        TapTool(&ToolsArea::button_Undo);
        start.StepUntilSettled();
        fullDeck("after an undo");
    }
    if (InIdle()) {
        TapTool(&ToolsArea::button_Hint);
        start.StepUntilSettled();
    }
    if (InIdle()) {
        TapTool(&ToolsArea::button_Game);
        GameStart::Step(20);
    }
    auto& dialogs = Managers::UI::Utils::DialogManager::instance();
    std::shared_ptr<platform::GObject> newGame;
    if (auto dialog = dialogs.GetDialog<Managers::UI::Dialogs::NewGameDialogRebuild>())
        newGame = dialog->contentPane()->GetChildByPath("Button_NewGame");
    else if (auto another = dialogs.GetDialog<Managers::UI::Dialogs::PlayAnotherDialogRebuild>())
        newGame = another->contentPane()->GetChildByPath("Button_NewGame");
    if (!newGame) return {"no dialog offers a new game"};
    const std::string handBefore = HandId();
    GameStart::Tap(GameStart::CentreOf(*newGame));
    if (start.StepUntilDealt(1500) < 0) return {"the new hand was not dealt"};
    if (HandId() == handBefore) fault("no new hand was dealt");
    fullDeck("after a new deal");
    manager.OnQuit();
    platform::Preferences::Instance().Save();

    // A file the loader refused is kept as it was; an unplayable hand is kept aside before it is dealt anew.
    const std::string key = fs::path(c.record->file).stem().string();
    const bool refused = std::any_of(start.Errors().begin(), start.Errors().end(), [&](const std::string& line) {
        return line.rfind("Load " + key + " failed", 0) == 0;
    });
    if (refused && platform::ReadFile(dir / (std::string(c.record->file) + ".broken")) != written)
        fault("the refused file was not kept aside as it was");
    // An integer outside its field's type reads as the nearest limit: it costs no file.
    if (refused && c.value->json.is_number_integer()) fault("the file was refused for an integer");
    if (dealtAnew && !fs::exists(dir / "ingame.dat.broken")) fault("the saved hand was dealt anew without a copy kept");

    if (const auto playerAfter = kPlayer.Read(dir); playerBefore && playerAfter && !(refused && key == "player")) {
        // The counters are ints: one stored below 0 reads as 0, one beyond int as its limit.
        const auto after = Counters(*playerAfter);
        for (const auto& [name, before] : Counters(*playerBefore)) {
            const auto now = after.find(name);
            if (now == after.end() ||
                now->second < std::clamp<std::int64_t>(before, 0, std::numeric_limits<int>::max()))
                fault(name + " went down from " + std::to_string(before));
        }
    }
    if (Uid(dir) != baseUid) fault("the uid changed");
    return faults;
}

TEST(SavedValueSweep, NoValueOfAnySavedFieldBreaksThePlayerOrTheirHand) {
    struct RealClockAfter {
        ~RealClockAfter() { platform::WallClock::SetNow(std::nullopt); }
    } realClockAfter;
    TempDir base;
    WriteBase(base.Path());
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    std::string baseGameId;
    {
        const auto hand = kHand.Read(base.Path());
        ASSERT_TRUE(hand);
        ASSERT_EQ((*hand)["PlayState"], static_cast<int>(EPlayState::Playing));
        ASSERT_GE((*hand)["UndoActions"].size(), 100u) << "a long undo list";
        baseGameId = (*hand)["GameId"].get<std::string>();
    }
    const std::string baseUid = Uid(base.Path());
    ASSERT_FALSE(baseUid.empty());

    const char* mode = std::getenv("KLONDIKE_SWEEP");
    const bool full = mode && std::string(mode) == "full";
    std::vector<Case> cases;
    std::size_t fieldCount = 0;
    for (const Record& record : kRecords) {
        const auto json = record.Read(base.Path());
        ASSERT_TRUE(json) << record.Name() << " was not written";
        std::vector<std::string> fields;
        NumericFields(*json, "", full, fields);
        ASSERT_FALSE(fields.empty()) << record.Name() << " has no numeric field";
        for (const auto& field : fields) {
            for (std::size_t v = 0; v < Values().size(); ++v)
                if (full || v == fieldCount % Values().size()) cases.push_back({&record, field, &Values()[v]});
            ++fieldCount;
        }
    }

    int failed = 0;
    const char* only = std::getenv("KLONDIKE_SWEEP_ONLY");
    for (const auto& c : cases) {
        if (only && c.Name().find(only) == std::string::npos) continue;
        // Named before it runs: a sanitizer stops the program in the middle of a case.
        std::cerr << "[sweep] " << c.Name() << std::endl;
        const auto faults = RunCase(base.Path(), c, baseGameId, baseUid);
        for (const auto& what : faults) ADD_FAILURE() << c.Name() << ": " << what;
        failed += faults.empty() ? 0 : 1;
    }
    std::cerr << "[sweep] " << cases.size() << " cases: " << failed << " failed" << std::endl;
}

}  // namespace
