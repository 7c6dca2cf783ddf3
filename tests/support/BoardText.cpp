/*
 * Turns short text boards into saved-game records for tests and turns records back into text.
 * Record splits the text into lines and each pile into words, which Card parses and Codes
 * serializes into the integers a record stores. Describe runs the other way through the Text
 * helpers. Deal builds a record straight from the codes 0 to 51 without any text. Parse errors are
 * reported as non-fatal test failures, so parsing carries on and still returns a value.
 */
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "core/data/SettingDataManger.h"
#include "rules/SaveFields.h"
#include "platform/json/TextFormat.h"

namespace BoardText {

namespace {

// Runs of spaces count as one separator and give no empty words, so "9C 4D " yields two words. The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > i) words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::vector<int> Codes(std::string_view text) {
    std::vector<int> codes;
    for (const auto& card : Cards(text)) codes.push_back(card.Serialize());
    return codes;
}

// Both tables are indexed from one below the enum value, so the rank must be 1 to 13 and the suit
// 1 to 4.
std::string Text(const PokerCard& card) {
    static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'S', 'D', 'C', 'H'};
    return std::string(ranks[static_cast<int>(card.Rank) - 1]) + suits[static_cast<int>(card.Suit) - 1];
}

std::string Text(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) {
        if (!text.empty()) text += ' ';
        text += Text(PokerCard::Deserialize(code));
    }
    return text;
}

}  // namespace

// The last character is the suit and all before it the rank, which lets "10H" work: "10" is at
// index 9, giving rank 10, and 'H' at index 3, giving suit 4. A bad word yields a default card
// after the failure is recorded.
PokerCard Card(std::string_view text) {
    static const std::string_view ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const std::string_view suits = "SDCH";
    if (text.size() >= 2) {
        const auto suit = suits.find(text.back());
        const auto rank = std::find(std::begin(ranks), std::end(ranks), text.substr(0, text.size() - 1));
        if (suit != std::string_view::npos && rank != std::end(ranks)) {
            return {false, static_cast<ESuit>(suit + 1), static_cast<ERank>(rank - std::begin(ranks) + 1)};
        }
    }
    ADD_FAILURE() << "not a card: " << text;
    return {};
}

std::vector<PokerCard> Cards(std::string_view text) {
    std::vector<PokerCard> cards;
    for (const auto word : Words(text)) cards.push_back(Card(word));
    return cards;
}

InGameSaveData Record(std::string_view board) {
    InGameSaveData record;
    record.PlayState = EPlayState::Playing;
    std::istringstream lines{std::string(board)};
    std::string line;
    while (std::getline(lines, line)) {
        // This view is valid only until the next getline overwrites the line; the piles are
        // converted to codes before that.
        std::string_view rest = line;
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.empty()) continue;
        if (rest == "flipped") {
            record.IsStockFlipAll = true;
            continue;
        }
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) {
            ADD_FAILURE() << "not a pile: " << line;
            continue;
        }
        const std::string_view name = rest.substr(0, colon);
        const std::string_view cards = rest.substr(colon + 1);
        if (name == "S") {
            record.S = Codes(cards);
        } else if (name == "W") {
            record.W = Codes(cards);
        } else if (name.size() == 2 && name[0] == 'F' && name[1] >= '0' && name[1] <= '3') {
            auto codes = Codes(cards);
            // The record keeps a foundation top card first, while the text lists it bottom first:
            // "AH 2H" is stored as 2H, AH. Describe reverses it back.
            std::reverse(codes.begin(), codes.end());
            SaveFields::Foundation(record, name[1] - '0') = codes;
        } else if (name.size() == 2 && name[0] == 'T' && name[1] >= '0' && name[1] <= '6') {
            const int column = name[1] - '0';
            const auto bar = cards.find('|');
            if (bar == std::string_view::npos) {
                SaveFields::FaceUp(record, column) = Codes(cards);
            } else {
                // For "9C 4D | 7S 6H" the part before the bar goes face down and the part after it
                // face up.
                SaveFields::FaceDown(record, column) = Codes(cards.substr(0, bar));
                SaveFields::FaceUp(record, column) = Codes(cards.substr(bar + 1));
            }
        } else {
            ADD_FAILURE() << "unknown pile: " << line;
        }
    }
    return record;
}

// The same seed repeats the same deal within one standard library, but std::shuffle may order the
// deck differently in another.
InGameSaveData Deal(unsigned seed) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);

    InGameSaveData record;
    record.PlayState = EPlayState::NotStart;
    record.GameId = "game-" + std::to_string(seed);
    record.SeedId = "seed-" + std::to_string(seed);
    record.WinningRate = "0.5";
    std::size_t next = 0;
    for (int column = 0; column < 7; ++column) {
        for (int i = 0; i < column; ++i) SaveFields::FaceDown(record, column).push_back(deck[next++]);
        SaveFields::FaceUp(record, column).push_back(deck[next++]);
    }
    // The columns have taken 21 face-down and 7 face-up cards, so next is 28 and the remaining 24
    // codes form the stock.
    record.S.assign(deck.begin() + static_cast<std::ptrdiff_t>(next), deck.end());
    return record;
}

std::string Describe(const InGameSaveData& record) {
    std::string text;
    // Skips empty piles, which Record leaves empty when a line is missing.
    const auto line = [&](const std::string& name, const std::string& cards) {
        if (!cards.empty()) text += name + ": " + cards + "\n";
    };
    for (int pile = 0; pile < 4; ++pile) {
        auto codes = SaveFields::Foundation(record, pile);
        std::reverse(codes.begin(), codes.end());
        line(platform::Format("F{0}", pile), Text(codes));
    }
    for (int column = 0; column < 7; ++column) {
        const std::string down = Text(SaveFields::FaceDown(record, column));
        const std::string up = Text(SaveFields::FaceUp(record, column));
        // A column with only face-down cards keeps its bar, since without it Record would read
        // those cards as face up.
        if (!down.empty() || !up.empty()) line(platform::Format("T{0}", column), down.empty() ? up : down + " | " + up);
    }
    line("S", Text(record.S));
    line("W", Text(record.W));
    if (record.IsStockFlipAll) text += "flipped\n";
    return text;
}

}  // namespace BoardText

// Each call resets the one static record, so references from earlier calls see the defaults again
// too.
GlobalSaveData& DefaultSettings() {
    static GlobalSaveData settings;
    settings = GlobalSaveData{};
    SettingDataManger::Instance().Init(settings);
    return settings;
}
