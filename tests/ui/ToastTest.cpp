/*
 * Tests the tips shown on the overlay layer: how a tip pops up, rises, leaves the shared list and
 * is disposed. Each test shows tips through the static call, takes the newest child of the layer
 * as the tip just made, and steps frames to check its state at chosen moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/utils/OverlayUILayer.h"
#include "platform/gui/UIPackage.h"
#include "ui/UiFixture.h"

using Managers::UI::Utils::Tips::Toast;

namespace {

class ToastTest : public UiFixture {
protected:
    // The newest tip on the overlay layer.
    static std::shared_ptr<Toast> Newest() {
        // An empty layer, or a top child that is not a tip, gives null.
        auto layer = Utils::OverlayUILayer::instance();
        return layer->NumChildren() ? std::dynamic_pointer_cast<Toast>(layer->GetChildAt(layer->NumChildren() - 1))
                                    : nullptr;
    }
    static std::shared_ptr<Toast> Show(const std::string& msg) {
        Toast::ShowTips(msg);
        return Newest();
    }
    static bool Listed(const std::shared_ptr<Toast>& tip) {
        const auto& list = Toast::bigTipsList();
        return std::find(list.begin(), list.end(), tip) != list.end();
    }
};

}  // namespace

TEST_F(ToastTest, ATipPopsUpRisesAndIsDisposedAfterOnePointSevenSeconds) {
    auto tip = Show("Saved");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Title(), "Saved");
    EXPECT_TRUE(Listed(tip));
    EXPECT_FALSE(tip->Touchable());
    EXPECT_FLOAT_EQ(tip->Alpha(), 0);
    EXPECT_EQ(tip->Scale(), (platform::Vec2{1, 0.1f}));
    EXPECT_EQ(tip->XY(), (platform::Vec2{540, 960})) << "the centre, at half the root's height";
    EXPECT_FLOAT_EQ(tip->Width(), 1080);

    Advance(0.25f);
    EXPECT_FLOAT_EQ(tip->Alpha(), 1);
    EXPECT_EQ(tip->Scale(), (platform::Vec2{1, 1}));
    // 15 + 42 = 57 frames at 60 a second are still inside the first second; the 6 frames of the
    // next step make 63 and pass it.
    Advance(0.7f);
    EXPECT_TRUE(Listed(tip)) << "counted as on screen for a second";
    Advance(0.1f);
    EXPECT_FALSE(Listed(tip));
    EXPECT_TRUE(tip->isCostCount());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(tip->Y(), 960 - 192) << "risen by a tenth of the root's height";
    Advance(0.1f);
    EXPECT_FALSE(tip->IsDisposed());
    EXPECT_LT(tip->Alpha(), 1);
    // Frames 99 and 103 lie on either side of 1.7 seconds, which is 102 frames.
    Advance(0.07f);
    EXPECT_TRUE(tip->IsDisposed());
}

TEST_F(ToastTest, AThirdTipRetiresTheSecondAndEachListedTipLowersTheRise) {
    auto first = Show("one");
    auto second = Show("two");
    EXPECT_EQ(Toast::bigTipsList(), (std::vector<std::shared_ptr<Toast>>{first, second}));
    // The second tip leaves the list before the third counts it, so the third finds one listed tip
    // and ends its rise at 960 - 192 + 20 = 788.
    auto third = Show("three");
    EXPECT_EQ(Toast::bigTipsList(), (std::vector<std::shared_ptr<Toast>>{first, third}));
    EXPECT_TRUE(second->isCostCount());

    Advance(0.12f);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_FALSE(first->IsDisposed());
    EXPECT_FALSE(third->IsDisposed());

    Advance(1.4f);
    EXPECT_FLOAT_EQ(first->Y(), 768);
    EXPECT_FLOAT_EQ(third->Y(), 788) << "shown while one tip was listed: 20 units less";
}

TEST_F(ToastTest, WithoutTheTipItemNothingIsShownAndTheErrorIsLogged) {
    ASSERT_TRUE(platform::UIPackage::RemovePackage("Common"));
    EXPECT_NO_THROW(Toast::ShowTips("lost"));
    EXPECT_TRUE(Logged("需要适配tips的路径"));
    EXPECT_EQ(Utils::OverlayUILayer::instance()->NumChildren(), 0);
    EXPECT_TRUE(Toast::bigTipsList().empty());
}
