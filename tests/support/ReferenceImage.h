#pragma once

#include <string>

namespace platform {
class Bitmap;
}

// Screens compared with pictures committed under tests/references/, both reduced to a small fixed
// width, so that what a screen shows is checked and not only that it draws. A pixel differs when
// one of its channels is off by more than `ChannelTolerance`; the screen differs when more than
// `DifferingShare` of the pixels do, which lets antialiasing and small glyph shifts through but
// not a missing dialog, a wrong page or a wrong colour scheme. On a difference the reduced frame and
// a difference image (the differing pixels red over the frame in grey) are written under the build
// tree's screenshots/differences/.
//
// Renewing the references after an intended change of art, texts or layout:
//     KLONDIKE_RENEW_REFERENCES=1 ctest --test-dir build/debug
// rewrites every reference that a test shoots (and reports nothing as failed); commit the changed
// PNGs after looking at them.
namespace ReferenceImage {

constexpr int ReducedWidth = 96;
constexpr int ChannelTolerance = 48;
constexpr double DifferingShare = 0.01;

// Adds a test failure when the frame does not look like the reference `name` (a PNG file name).
void ExpectMatches(const platform::Bitmap& frame, const std::string& name);

}  // namespace ReferenceImage
