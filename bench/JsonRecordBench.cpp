/*
 * Times a record's trip to JSON text and back, each direction on its own. Both work on the same
 * made-up hand: one benchmark writes it over and over, the other writes it once before timing and
 * then parses that text. The record's single field list serves both directions.
 */
#include "platform/json/JsonRecord.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Shaped like a saved hand: a few counters, the piles and a counter array, some 300 ints in all.
struct Hand {
    int Score = 0;
    int Moves = 0;
    int Time = 0;
    std::vector<int> ReceiveTimes;
    std::vector<std::vector<int>> Piles;
    std::vector<int> ComboList;

    template <class V>
    void Fields(V& v) {
        v("Score", Score);
        v("Moves", Moves);
        v("Time", Time);
        v("ReceiveTimes", ReceiveTimes);
        v("Piles", Piles);
        v("ComboList", ComboList);
    }
};

// Fixed values, so every run handles the same text. The total is 3 + 52 + 13 * 16 + 40 = 303 ints.
Hand MakeHand() {
    Hand hand;
    hand.Score = 1234;
    hand.Moves = 87;
    hand.Time = 456789;
    for (int card = 0; card < 52; ++card) {
        hand.ReceiveTimes.push_back(card % 3);
    }
    for (int pile = 0; pile < 13; ++pile) {
        hand.Piles.emplace_back();
        for (int card = 0; card < 16; ++card) {
            hand.Piles.back().push_back((pile * 16 + card) % 52);
        }
    }
    for (int combo = 0; combo < 40; ++combo) {
        hand.ComboList.push_back(combo);
    }
    return hand;
}

void BM_JsonToText(benchmark::State& state) {
    const Hand hand = MakeHand();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::JsonToText(hand));
    }
}
BENCHMARK(BM_JsonToText);

void BM_JsonFromText(benchmark::State& state) {
    const std::string text = platform::JsonToText(MakeHand());
    for (auto _ : state) {
        // A new record each time, so the arrays are filled from empty; making and destroying it is
        // timed as well.
        Hand hand;
        benchmark::DoNotOptimize(platform::JsonFromText(text, hand));
        benchmark::DoNotOptimize(hand);
    }
}
BENCHMARK(BM_JsonFromText);

}  // namespace
