/*
 * Downloads a deal as JSON, checks it in full and starts it in the running game. StartRemoteGame
 * is a routine that polls a worker thread until the answer is there, then gives the body to
 * TryParseJson, which fills the piles of a fresh record. The checks come before the first write,
 * so a refused deal reaches neither the record nor the game. Piles fixes the order in which the
 * lists are read, and IsFoundationRun judges the first four.
 */
#include "ui/dialogs/debug/RemoteMapHelper.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bitset>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/data/InGameSaveData.h"
#include "game/control/ClassicGame.h"
#include "platform/engine/HttpGet.h"
#include "ui/utils/tips/Toast.h"

namespace Utils::DebugTool {

namespace {

using Managers::UI::Utils::Tips::Toast;

const std::string kFailed = "下载远程游戏失败\n";

// Counts the entries at the head of Piles that TryParseJson checks as foundations, so f1 to f4
// must stay first there.
constexpr std::size_t Foundations = 4;

// The JSON names of the piles and the record's piles they go to, the foundations first.
std::array<std::pair<const char*, std::vector<int> InGameSaveData::*>, 20> Piles() {
    return {{{"f1", &InGameSaveData::F1},    {"f2", &InGameSaveData::F2},    {"f3", &InGameSaveData::F3},
             {"f4", &InGameSaveData::F4},    {"w", &InGameSaveData::W},      {"s", &InGameSaveData::S},
             {"t1", &InGameSaveData::T1},    {"t2", &InGameSaveData::T2},    {"t3", &InGameSaveData::T3},
             {"t4", &InGameSaveData::T4},    {"t5", &InGameSaveData::T5},    {"t6", &InGameSaveData::T6},
             {"t7", &InGameSaveData::T7},    {"tu1", &InGameSaveData::T1up}, {"tu2", &InGameSaveData::T2up},
             {"tu3", &InGameSaveData::T3up}, {"tu4", &InGameSaveData::T4up}, {"tu5", &InGameSaveData::T5up},
             {"tu6", &InGameSaveData::T6up}, {"tu7", &InGameSaveData::T7up}}};
}

// A foundation list holds its top card first: read from the end, an Ace, then each card one rank up in
// the same suit. Codes are 0..51 here.
bool IsFoundationRun(const std::vector<int>& codes) {
    if (codes.empty()) return true;
    const ESuit suit = PokerCard::Deserialize(codes.back()).Suit;
    // Ranks listed as 3, 2, 1 are read as 1, 2, 3 and pass; 3, 1 fails at i = 1, where rank 2 is
    // due.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const PokerCard card = PokerCard::Deserialize(codes[codes.size() - 1 - i]);
        if (card.Suit != suit || static_cast<std::size_t>(card.Rank) != i + 1) return false;
    }
    return true;
}

// Cancels the request when the routine's frame goes, before the frame's wait for the worker.
struct CancelWhenLeft {
    platform::HttpCancel& cancel;
    ~CancelWhenLeft() { cancel.Cancel(); }
};

}  // namespace

bool RemoteMapHelper::TryParseJson(const std::string& text, GameStartParam& param, std::string& reason) {
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the answer is not a JSON object";
        return false;
    }
    std::vector<std::pair<std::vector<int> InGameSaveData::*, std::vector<int>>> found;
    std::bitset<52> seen;
    int cards = 0;
    std::size_t onFoundations = 0;
    const auto piles = Piles();
    for (std::size_t index = 0; index < piles.size(); ++index) {
        const auto& [name, pile] = piles[index];
        const auto it = json.find(name);
        // A pile that is absent or null counts as empty; the total of 52 below catches cards lost
        // that way.
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_array()) {
            reason = std::string("\"") + name + "\" is not a list";
            return false;
        }
        std::vector<int> codes;
        for (const auto& code : *it) {
            // Compared as long long before narrowing: 4294967301 would turn into 5 as an int. A
            // float such as 7.0 is refused too.
            if (!code.is_number_integer() || code.get<long long>() < 0 || code.get<long long>() > 51) {
                reason = std::string("\"") + name + "\" holds " + code.dump() + ", not a card code 0..51";
                return false;
            }
            const int value = code.get<int>();
            if (seen.test(static_cast<std::size_t>(value))) {
                reason = "card " + std::to_string(value) + " is dealt twice";
                return false;
            }
            seen.set(static_cast<std::size_t>(value));
            codes.push_back(value);
            ++cards;
        }
        if (index < Foundations) {
            if (!IsFoundationRun(codes)) {
                reason = std::string("\"") + name + "\" is not one suit ascending from the Ace";
                return false;
            }
            onFoundations += codes.size();
        }
        found.emplace_back(pile, std::move(codes));
    }
    // Repeats are refused above and codes lie in 0..51, so a count of 52 means the full deck; 51
    // means one card is missing.
    if (cards != 52) {
        reason = "the piles hold " + std::to_string(cards) + " cards, not 52";
        return false;
    }
    if (onFoundations == 52) {
        reason = "every card is on a foundation already";
        return false;
    }
    for (auto& [pile, codes] : found) {
        auto& target = param.Data->*pile;
        target.insert(target.end(), codes.begin(), codes.end());
    }
    return true;
}

platform::Routine RemoteMapHelper::StartRemoteGame(std::string url) {
    // The request blocks, so it runs on a worker while the frames go on. A routine ended before the
    // answer (the game quits) cancels it first, so waiting for the worker does not wait out the timeout.
    auto cancel = std::make_shared<platform::HttpCancel>();
    auto request = std::async(std::launch::async,
                              [url, cancel] { return platform::HttpGet(url, 10, MaxResponseBytes, cancel.get()); });
    // Must stay declared after request: locals are destroyed in reverse order, and the destructor
    // of a std::async future blocks until the worker ends.
    const CancelWhenLeft cancelWhenLeft{*cancel};
    Toast::ShowTips("下载中...");
    // A zero wait only asks whether the worker is done, so the frame is not held up.
    co_await platform::Until{
        [&request] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    const platform::HttpResult result = request.get();
    if (!result.Ok) {
        Toast::ShowTips(kFailed + result.Error);
        co_return;
    }
    InGameSaveData record;
    record.Reset(SeedId, std::string(), -1, -1);
    // param points at record, which lives in the routine's frame until after Start returns.
    GameStartParam param{WinCondition{}, &record, EGameMode::Classic};
    std::string reason;
    if (!TryParseJson(result.Body, param, reason)) {
        Toast::ShowTips(kFailed + reason);
        co_return;
    }
    // Looked up after the download, since the game may have ended in the meantime; without one the
    // deal is dropped.
    ClassicGame* game = ClassicGame::Running();
    if (!game) co_return;
    Toast::ShowTips("下载成功...");
    game->Start(param);
}

}  // namespace Utils::DebugTool
