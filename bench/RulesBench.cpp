// The rules engine's per-frame analyses on a mid-game board. Each case reports "allocs", the heap
// allocations per iteration once the pools are warm. The rules code makes none; what shows is the object
// pools' own queue, which allocates one block per 64 loans (1/64 per pooled record, list or snapshot).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string_view>

#include "core/data/SettingDataManger.h"
#include "support/BoardText.h"
#include "game/control/SolGameHandler.h"
#include "rules/BoardInfoHelper.h"
#include "rules/PoolLease.h"
#include "rules/SaveFields.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Out of line, so the compiler never pairs an inlined free with a new expression.
__attribute__((noinline)) void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* block) noexcept { std::free(block); }
__attribute__((noinline)) void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

GlobalSaveData settings;

// A shuffled standard deal played for `actions` seeded random actions (listed moves and draws).
InGameSaveData MidGame(unsigned seed, int actions) {
    SettingDataManger::Instance().Init(settings);
    InGameSaveData record = BoardText::Deal(seed);
    record.PlayState = EPlayState::Playing;
    std::mt19937 random(seed);

    SolGameHandler handler;
    handler.Load(record, {});
    for (int i = 0; i < actions; ++i) {
        Solitaire board;
        InGameSaveData now;
        handler.Save(now);
        board.Load(now);
        std::vector<Move> moves;
        board.GetAllMoves(moves);
        if (moves.empty() || random() % 3 == 0) {
            DrawRet draw;
            handler.Draw(EDrawMode::Draw1, draw);
        } else {
            MoveRet ret;
            handler.Move(moves[random() % moves.size()], ret);
        }
    }
    handler.Save(record);
    return record;
}

const InGameSaveData& Board() {
    static const InGameSaveData board = MidGame(11, 40);
    return board;
}

// Runs `body` once to warm the pools, then times it.
template <class Body>
void Run(benchmark::State& state, Body&& body) {
    body();
    const long before = allocations.load();
    for (auto _ : state) body();
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_RulesMoveList(benchmark::State& state) {
    Solitaire solitaire;
    solitaire.Load(Board());
    Run(state, [&] {
        PooledList<Move> moves;
        solitaire.GetAllMoves(*moves);
        benchmark::DoNotOptimize(moves->data());
    });
}
BENCHMARK(BM_RulesMoveList);

void BM_RulesHintSearch(benchmark::State& state) {
    SolGameHandler handler;
    handler.Load(Board(), {});
    Run(state, [&] {
        PooledObj<HintRet> hint;
        handler.GetHintMove(*hint);
        benchmark::DoNotOptimize(hint->Move);
    });
}
BENCHMARK(BM_RulesHintSearch);

int Code(std::string_view card) {
    constexpr std::string_view ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int suit = static_cast<int>(std::string_view("SDCH").find(card.back()));
    const auto rank =
        std::find(std::begin(ranks), std::end(ranks), card.substr(0, card.size() - 1)) - std::begin(ranks);
    return static_cast<int>(rank) * 4 + suit;
}

// A dead deal of all 52 cards, drawn through: every column's head and root fit nowhere, and every card
// that fits a head or an empty foundation lies face down, so the test runs to its end over all 22 stock
// and waste cards.
InGameSaveData DeadDeal() {
    InGameSaveData record;
    record.PlayState = EPlayState::Playing;
    record.IsStockFlipAll = true;
    const char* faceUp[7][3] = {{"KS"}, {"KC"}, {"QS"}, {"QC"}, {"JS"}, {"JC"}, {"10S", "9H", "8S"}};
    const char* faceDown[] = {"AS", "AD", "AC", "AH", "QD", "QH", "JD", "JH", "10D", "10H", "9D",
                              "7D", "7H", "2S", "2D", "2C", "2H", "3S", "3D", "3C",  "3H"};
    std::vector<bool> used(52, false);
    std::size_t next = 0;
    for (int column = 0; column < 7; ++column) {
        for (int i = 0; i < column; ++i) {
            const int code = Code(faceDown[next++]);
            SaveFields::FaceDown(record, column).push_back(code);
            used[static_cast<std::size_t>(code)] = true;
        }
        for (const char* card : faceUp[column]) {
            if (card == nullptr) break;
            SaveFields::FaceUp(record, column).push_back(Code(card));
            used[static_cast<std::size_t>(Code(card))] = true;
        }
    }
    for (int code = 0; code < 52; ++code) {
        if (!used[static_cast<std::size_t>(code)]) record.S.push_back(code);
    }
    record.W.assign(record.S.end() - 3, record.S.end());
    record.S.resize(record.S.size() - 3);
    return record;
}

// The whole lose test (move list, snapshot, the stock's cards and the six useful-move tests) on a dead deal.
void BM_RulesDeadDealTest(benchmark::State& state) {
    Solitaire solitaire;
    solitaire.Load(DeadDeal());
    WinLoseHandler handler;
    bool dead = false;
    Run(state, [&] {
        PooledList<Move> moves;
        PooledObj<BoardInfo> boardInfo;
        solitaire.GetAllMoves(*moves);
        solitaire.CreateBoardInfo(*boardInfo);
        dead = handler.IsFail(*moves, *boardInfo, solitaire);
        benchmark::DoNotOptimize(dead);
    });
    if (!dead) state.SkipWithError("the board is not a dead deal");
}
BENCHMARK(BM_RulesDeadDealTest);

// A won board (no face-down card) with cards left in the columns, the waste and the stock.
void BM_RulesAutoCompleteFinder(benchmark::State& state) {
    InGameSaveData record = Board();
    for (int column = 0; column < 7; ++column) {
        auto& down = SaveFields::FaceDown(record, column);
        auto& up = SaveFields::FaceUp(record, column);
        up.insert(up.begin(), down.begin(), down.end());
        down.clear();
    }
    Solitaire solitaire;
    solitaire.Load(record);
    Run(state, [&] {
        PooledObj<BoardInfo> boardInfo;
        solitaire.CreateBoardInfo(*boardInfo);
        CardSet used;
        Move move;
        PokerCard card;
        bool withFlip = false;
        int found = 0;
        while (BoardInfoHelper::FindMove(used, *boardInfo, move, card, withFlip)) ++found;
        benchmark::DoNotOptimize(found);
    });
}
BENCHMARK(BM_RulesAutoCompleteFinder);

void BM_RulesMovePlusUndo(benchmark::State& state) {
    SolGameHandler handler;
    handler.Load(Board(), {});
    Solitaire solitaire;
    solitaire.Load(Board());
    std::vector<Move> moves;
    solitaire.GetAllMoves(moves);
    // A run between columns when there is one: the commonest move of a hand.
    auto playable = std::find_if(moves.begin(), moves.end(), [](const Move& m) {
        return m.From.Area == EArea::Tableau && m.To.Area == EArea::Tableau && !m.SelfMove();
    });
    if (playable == moves.end()) {
        playable = std::find_if(moves.begin(), moves.end(), [](const Move& m) { return !m.SelfMove(); });
    }
    if (playable == moves.end()) {
        state.SkipWithError("no move on the board");
        return;
    }
    const Move move = *playable;
    Run(state, [&] {
        PooledObj<MoveRet> played;
        handler.Move(move, *played);
        PooledObj<UndoRet> undone;
        handler.Undo(*undone);
        benchmark::DoNotOptimize(undone->UndoSuccess);
    });
}
BENCHMARK(BM_RulesMovePlusUndo);

}  // namespace
