#include <string>

#include "view/win/WinFixture.h"

namespace {

struct ShotCase {
    const char* name;
    int variant;  // below 30 a figure; 30.. a card shape with the template index drawn
    float seconds;
};

class WinAnimationScreenshotTest : public WinFixture {};

// Frames of figures and of each card shape mid-run, in both orientations, under screenshots/.
TEST_F(WinAnimationScreenshotTest, WritesFiguresAndCardShapesMidRun) {
    const ShotCase cases[] = {{"figure01", 0, 0.8f},
                              {"figure05", 4, 1.1f},
                              {"figure13", 12, 1.4f},
                              {"figure22", 21, 0.9f},
                              {"figure30", 29, 1.7f}};
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        const std::string suffix = orientation == Orientation::Portrait ? "_portrait.png" : "_landscape.png";
        for (const ShotCase& c : cases) {
            SCOPED_TRACE(c.name);
            Build(orientation);
            Play(c.variant);
            Advance(c.seconds);
            Shoot(std::string("win_") + c.name + suffix);
        }
        for (int shape = 2; shape <= 4; ++shape) {
            Build(orientation);
            // The template draw: Range(2, 5) answers `shape`.
            platform::Random::SetGenerator([shape] { return static_cast<uint32_t>(shape - 2); });
            Play(30);
            platform::Random::SetGenerator({});
            ASSERT_EQ(container->CurIndex(), shape);
            Advance(1.5f);
            Shoot("win_cards" + std::to_string(shape + 1) + suffix);
        }
    }
}

}  // namespace
