#include <gtest/gtest.h>

#include "cardart/Paint.h"

namespace {

// Frees cairo's and fontconfig's process-wide caches after the last test, so the leak checker
// reports only what the drawing code itself loses.
class DrawingCachesEnvironment : public testing::Environment {
public:
    void TearDown() override { cardart::ReleaseDrawingCaches(); }
};

const testing::Environment* const kDrawingCaches = testing::AddGlobalTestEnvironment(new DrawingCachesEnvironment);

}  // namespace
