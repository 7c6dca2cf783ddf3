#pragma once

// What the auto-player asks of the running game, which answers it and registers itself with
// OstrinHandler::SetGame while it runs: the auto-player sits below the game that holds it.
class IOstrinGame {
public:
    virtual ~IOstrinGame() = default;
    // The table view's input slot already holds an input of the player's.
    virtual bool PlayerInputWaiting() const = 0;
};
