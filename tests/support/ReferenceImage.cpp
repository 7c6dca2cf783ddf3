/*
 * Compares a rendered frame with a stored PNG after shrinking it, and reports through GoogleTest.
 * Both pictures are in reduced form: the frame is averaged down first, and renewing stores that
 * same reduced picture as the reference. A pixel counts as differing when a channel is too far
 * off, and the test fails when too large a share of pixels differs. Failed comparisons leave
 * pictures in the build directory, and a later match removes them.
 */
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/engine/FileIO.h"
#include "platform/render/Bitmap.h"

namespace ReferenceImage {

namespace {

namespace fs = std::filesystem;

// Each pixel the mean of the frame's pixels it covers, so that a shift by a pixel or two moves the
// result by a little only.
std::shared_ptr<platform::Bitmap> Reduced(const platform::Bitmap& frame) {
    // A frame narrower than ReducedWidth keeps its size; it is never enlarged.
    const int width = std::min(ReducedWidth, frame.Width());
    // Keeps the proportions, rounded to the nearest row: 1000x506 at width 100 gives (50600 + 500)
    // / 1000 = 51. The frame's width is a divisor and must not be zero.
    const int height = std::max(1, (frame.Height() * width + frame.Width() / 2) / frame.Width());
    auto reduced = platform::Bitmap::Create(width, height);
    if (!reduced) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Neighbouring blocks meet without gap or overlap: 5 rows reduced to 2 give rows 0-1 and
        // 2-4. The max keeps at least one row in a block, so n below is not zero.
        const int top = y * frame.Height() / height, bottom = std::max(top + 1, (y + 1) * frame.Height() / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * frame.Width() / width, right = std::max(left + 1, (x + 1) * frame.Width() / width);
            long sum[4] = {0, 0, 0, 0};
            for (int v = top; v < bottom; ++v) {
                for (int u = left; u < right; ++u) {
                    const platform::Color c = frame.PixelAt(u, v);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            }
            const long n = static_cast<long>(bottom - top) * (right - left);
            // Adding half of n rounds to nearest: a total of 7 over 4 pixels gives (7 + 2) / 4 =
            // 2.
            const auto mean = [n](long total) { return static_cast<uint8_t>((total + n / 2) / n); };
            reduced->SetPixel(x, y, {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
        }
    }
    return reduced;
}

bool Renewing() {
    const char* renew = std::getenv("KLONDIKE_RENEW_REFERENCES");
    return renew != nullptr && std::string_view(renew) == "1";
}

// The largest difference of the four channels, alpha included: (10, 20, 30, 255) and (12, 15, 30,
// 255) are 5 apart.
int ChannelDistance(platform::Color a, platform::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

// The ASSERT macros return from this function alone, so the calling test goes on after a failure
// unless it checks for one.
void ExpectMatches(const platform::Bitmap& frame, const std::string& name) {
    const auto reference = fs::path(KLONDIKE_SOURCE_DIR) / "tests" / "references" / name;
    const auto actual = Reduced(frame);
    ASSERT_NE(actual, nullptr);
    std::string error;
    // Renewing writes the reference and returns without comparing, so such a run says nothing
    // about a match.
    if (Renewing()) {
        fs::create_directories(reference.parent_path());
        EXPECT_TRUE(actual->SavePng(reference.string(), &error)) << error;
        return;
    }
    const auto bytes = platform::ReadFile(reference);
    ASSERT_TRUE(bytes.has_value()) << "no reference " << reference
                                   << "; KLONDIKE_RENEW_REFERENCES=1 writes it (see tests/support/ReferenceImage.h)";
    const auto expected = platform::Bitmap::FromPng(*bytes, &error);
    ASSERT_NE(expected, nullptr) << reference << ": " << error;

    const auto differences = fs::path(KLONDIKE_BINARY_DIR) / "screenshots" / "differences";
    const auto writeDifference = [&](const platform::Bitmap* marked) {
        fs::create_directories(differences);
        actual->SavePng((differences / name).string(), nullptr);
        if (marked) marked->SavePng((differences / ("difference-" + name)).string(), nullptr);
    };
    // Sizes are compared first because the loop below reads both pictures at the same coordinates.
    if (expected->Width() != actual->Width() || expected->Height() != actual->Height()) {
        writeDifference(nullptr);
        ADD_FAILURE() << name << " is " << actual->Width() << "x" << actual->Height() << " reduced, its reference "
                      << expected->Width() << "x" << expected->Height();
        return;
    }
    // A gray copy of the frame, on which the red marks stand out.
    const auto marked = actual->Grayscale();
    ASSERT_NE(marked, nullptr);
    int differing = 0;
    for (int y = 0; y < actual->Height(); ++y) {
        for (int x = 0; x < actual->Width(); ++x) {
            if (ChannelDistance(actual->PixelAt(x, y), expected->PixelAt(x, y)) <= ChannelTolerance) continue;
            ++differing;
            marked->SetPixel(x, y, {255, 0, 0, 255});
        }
    }
    const int pixels = actual->Width() * actual->Height();
    // A share exactly at the limit still passes: with a share of 0.5 and 100 pixels, 50 would
    // match and 51 fail.
    if (differing > DifferingShare * pixels) {
        writeDifference(marked.get());
        ADD_FAILURE() << name << " differs from its reference in " << differing << " of " << pixels << " pixels; see "
                      << (differences / ("difference-" + name));
        return;
    }
    // A match: the pictures of an earlier failure would mislead.
    std::error_code ignored;
    // The error_code overload does not throw, so a failed removal cannot spoil a match.
    fs::remove(differences / name, ignored);
    fs::remove(differences / ("difference-" + name), ignored);
}

}  // namespace ReferenceImage
