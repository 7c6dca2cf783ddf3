/*
 * Parses a goal's text into the fields its type uses. The constructor splits the text at
 * semicolons, then reads the parts as suits, ranks or counts by goal type. Fields a type doesn't
 * use keep their defaults.
 */
#include "rules/WinCondition.h"

#include <string_view>
#include <utility>

#include "core/utils/ClassExtension.h"

// Must stand before the first GetEnum<ESuit> call, since a template can't be specialized after it
// has been instantiated.
template <>
struct Utils::Extension::EnumMembers<ESuit> {
    static constexpr std::pair<std::string_view, ESuit> Members[] = {
        {"Spade", ESuit::Spade}, {"Diamond", ESuit::Diamond}, {"Club", ESuit::Club}, {"Heart", ESuit::Heart}};
};

namespace {

int ReadInt(std::string_view text) { return Utils::Extension::GetInt(text, 0); }
ESuit ReadSuit(std::string_view text) { return Utils::Extension::GetEnum<ESuit>(text); }

// The parts of the value; parts beyond the text are empty, so they read as 0.
class Parts {
public:
    // "Spade;12" gives "Spade", "12" and two empty parts. Text after a fourth part is ignored.
    explicit Parts(std::string_view text) {
        for (std::size_t i = 0; i < std::size(_parts); ++i) {
            const auto end = text.find(';');
            _parts[i] = text.substr(0, end);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
    }
    std::string_view operator[](std::size_t i) const { return _parts[i]; }

private:
    // Views into the caller's text, which must outlive this object.
    std::string_view _parts[4];
};

PokerCard ReadCard(const Parts& parts, std::size_t first) {
    return {false, ReadSuit(parts[first]), static_cast<ERank>(ReadInt(parts[first + 1]))};
}

}  // namespace

WinCondition::WinCondition(ConditionEnum conditionType, std::string conditionValue)
    : Type(conditionType), ConditionValue(std::move(conditionValue)) {
    // Reads the member, not the parameter, which has been moved from by now.
    const Parts parts(ConditionValue);
    switch (Type) {
    case ConditionEnum::ShowCard:
    case ConditionEnum::ReceivingOneCard:
        NeedCardList = std::make_shared<const std::vector<PokerCard>>(std::vector<PokerCard>{ReadCard(parts, 0)});
        break;
    case ConditionEnum::ShowCardByType:
        ShowSuit = ReadSuit(parts[0]);
        NeedNumber = ReadInt(parts[1]);
        break;
    case ConditionEnum::ReceivingTwoCard:
        // Each card takes two parts, suit then rank, so the second starts at part 2.
        NeedCardList = std::make_shared<const std::vector<PokerCard>>(
            std::vector<PokerCard>{ReadCard(parts, 0), ReadCard(parts, 2)});
        break;
    case ConditionEnum::ReceivingCard: NeedNumber = ReadInt(parts[0]); break;
    default: break;
    }
}
