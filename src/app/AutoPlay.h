#pragma once

#include "platform/engine/Component.h"

// --autoplay: hand after hand without a player. The debug auto-player plays whenever the table waits,
// and the rest gets the taps a player would make: the consent dialog of a first start is accepted, the
// win and no-more-moves dialogs are answered with their new-game button, and a hand the auto-player
// finds nothing more to do in is given up through the tool bar's new-game button and the new-game
// dialog's. The crash trials play with it.
class AutoPlay : public platform::Component {
public:
    // Frames the auto-player finds nothing to do in before the hand is given up.
    static constexpr int StuckFrames = 120;

    explicit AutoPlay(float speed);
    void OnFrame() override;

private:
    int _stuckFrames = 0;
};
