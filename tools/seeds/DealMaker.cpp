#include "seeds/DealMaker.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <vector>

namespace seedgen {
namespace {

int Rank(int code) { return code / 4 + 1; }
int Suit(int code) { return code % 4 + 1; }
bool IsRed(int code) { return (Suit(code) & 1) == 0; }
int Code(int rank, int suit) { return (rank - 1) * 4 + (suit - 1); }

Deal OrderedDeck() {
    Deal deck{};
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// The two cards of the other colour one rank lower: what could be laid on `code`.
std::array<int, 2> Followers(int code) {
    const int rank = Rank(code) - 1;
    return IsRed(code) ? std::array{Code(rank, 1), Code(rank, 3)} : std::array{Code(rank, 2), Code(rank, 4)};
}

constexpr int HiddenCount = 21;

}  // namespace

Deal DealMaker::Shuffled(SeedRandom& random) {
    Deal deck = OrderedDeck();
    random.Shuffle(deck);
    return deck;
}

Deal DealMaker::Dead(SeedRandom& random) {
    for (;;) {
        Deal deck = OrderedDeck();
        random.Shuffle(deck);
        std::bitset<52> hidden;
        for (int suit = 1; suit <= 4; ++suit) hidden.set(static_cast<std::size_t>(Code(1, suit)));
        std::bitset<52> isTop;
        std::vector<int> tops;
        for (int card : deck) {
            if (tops.size() == 7) break;
            if (Rank(card) == 1 || hidden.test(static_cast<std::size_t>(card))) continue;
            const auto followers = Followers(card);
            if (isTop.test(static_cast<std::size_t>(followers[0])) ||
                isTop.test(static_cast<std::size_t>(followers[1])))
                continue;
            tops.push_back(card);
            isTop.set(static_cast<std::size_t>(card));
            for (int follower : followers) hidden.set(static_cast<std::size_t>(follower));
        }
        if (tops.size() < 7) continue;

        // The Aces and at most two followers per top make at most 18 face-down cards; fill them up to
        // 21 from the rest, the others make the stock.
        std::vector<int> faceDown;
        std::vector<int> stock;
        for (int card : deck) {
            if (hidden.test(static_cast<std::size_t>(card))) faceDown.push_back(card);
        }
        for (int card : deck) {
            if (hidden.test(static_cast<std::size_t>(card)) || isTop.test(static_cast<std::size_t>(card))) continue;
            (faceDown.size() < HiddenCount ? faceDown : stock).push_back(card);
        }
        // Spread the required face-down cards over the columns instead of piling them on the left.
        std::array<int, HiddenCount> order{};
        std::copy(faceDown.begin(), faceDown.end(), order.begin());
        random.Shuffle(order);

        Deal deal{};
        std::size_t next = 0;
        std::size_t hiddenNext = 0;
        for (int column = 0; column < 7; ++column) {
            for (int row = 0; row < column; ++row) deal[next++] = order[hiddenNext++];
            deal[next++] = tops[static_cast<std::size_t>(column)];
        }
        for (int card : stock) deal[next++] = card;
        return deal;
    }
}

}  // namespace seedgen
