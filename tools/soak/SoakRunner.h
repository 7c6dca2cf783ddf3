#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoakDoubles.h"
#include "core/data/InGameSaveData.h"
#include "core/event/EventBinding.h"
#include "core/event/GameEvent.h"
#include "game/control/ClassicGame.h"

// Plays hand after hand through the running game and its state machine with the debug auto-player on,
// starting each next hand the way the game-flow dialogs do, and checks after every move and every hand
// that the deck, the save files and the statistics hold together.
class SoakRunner {
public:
    struct Options {
        int hands = 100;
        std::filesystem::path dataDir;
        unsigned seed = 1;
    };

    explicit SoakRunner(Options options);
    ~SoakRunner();

    // Prints one line per hand and the summary; the number of failed hands.
    int Run();

private:
    enum class Result { Won, Dead, Stopped, TooLong, Stuck };
    struct Tally {
        int games[2] = {0, 0};
        int wins[2] = {0, 0};
        int winGameCount = 0;
        int playCount = 0;
    };

    void Setup();
    Result PlayHand(std::vector<std::string>& failures);
    // The game-flow dialog's way to the next hand.
    void StartNextHand(Result result);
    void CheckDeck(std::vector<std::string>& failures, const char* when) const;
    // The in-game file must hold the hand that ended, Finished when it was won.
    void CheckFiles(const InGameSaveData& ended, std::vector<std::string>& failures) const;
    void CheckStatistics(std::vector<std::string>& failures) const;

    Options _options;
    std::unique_ptr<ClassicGame> _classicGame;
    std::shared_ptr<SoakView> _view;
    std::shared_ptr<SoakPanel> _panel;
    Tally _expected;
    bool _success = false;
    bool _failed = false;
    EventBinding<GameEvent> _events;
    int _logToken = 0;
    std::vector<std::string> _errors;
};
