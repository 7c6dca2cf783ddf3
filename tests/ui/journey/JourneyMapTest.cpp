#include <gtest/gtest.h>

#include "platform/gui/Controller.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GProgressBar.h"
#include "platform/gui/GTextField.h"
#include "support/Screenshot.h"
#include "ui/journey/JourneyMainUI.h"
#include "JourneyScreenFixture.h"

namespace {

class JourneyMapTest : public JourneyScreenFixture {};

TEST_F(JourneyMapTest, SmokeShot) {
    Progress().currentLevel = 40;
    auto map = OpenMap();
    ASSERT_NE(map, nullptr);
    Screenshot::Shoot("journey-map-smoke.png");
    for (const auto& e : start.Errors()) ADD_FAILURE() << e;
}

}  // namespace
