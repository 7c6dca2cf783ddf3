/*
 * Fills the map of goal-type texts from a JSON table and builds the rich text that shows a suit or
 * a card. Init fetches the table and hands its text to LoadConditionRecorder; Update moves the
 * shared timer on by the frame's time.
 */
#include "core/condition/ConditionManager.h"

#include "core/res/ResManager.h"
#include "core/res/TextAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/TextFormat.h"
#include "core/assets/AssetMap.h"

namespace Modules::Journey::Condition {

namespace {

// Only 1 and 11 to 13 have letters; 10 gives "10" and 14 gives "14".
std::string RankName(int number) {
    switch (number) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    }
    return std::to_string(number);
}

}  // namespace

void ConditionManager::Init() {
    auto table = ResManager::Instance().Load<TextAsset>(Gen::AssetMap::GetAddress("ConditionRecorder"));
    if (!table) {
        // Drops the rows of an earlier load, so a repeated Init cannot leave old ones behind.
        conditionRecorderMap.clear();
        platform::Log::Error("Not Found Json File:ConditionRecorder");
        return;
    }
    LoadConditionRecorder(table->Text);
}

void ConditionManager::Update() { timer.Update(platform::Time::DeltaTime()); }

bool ConditionManager::LoadConditionRecorder(std::string_view tableText) {
    // Rows are read into a local map first, so a read that fails halfway puts nothing into the
    // shared one.
    std::map<int, ConditionRecorder> rows;
    std::string error;
    conditionRecorderMap.clear();
    if (!platform::JsonFromText(tableText, rows, &error, "[ConditionManager] ConditionRecorder")) {
        platform::Log::Error("[ConditionManager] ConditionRecorder: " + error);
        return false;
    }
    // The JSON key decides the goal type, not the row's own conditinoEnum field, and numbers
    // outside the enumeration are stored as well.
    for (auto& [type, row] : rows)
        conditionRecorderMap.insert_or_assign(static_cast<ConditionEnum>(type), std::move(row));
    return true;
}

std::string ConditionManager::GetCardRichText(int number, ESuit type) {
    return platform::Format("<img src='ui://Main/Game_Img_Tip_{0}'/> {1}", SuitName(type), RankName(number));
}

std::string ConditionManager::GetCardTypeRichText(ESuit type) {
    return platform::Format("<img src='ui://Main/Game_Img_Tip_{0}'/>", SuitName(type));
}

}  // namespace Modules::Journey::Condition
