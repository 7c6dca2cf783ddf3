/*
 * Builds a game panel, looks up its three card areas by name and initialises their UI, so that the
 * tests start with slots in place but no cards dealt. SetUp makes the portrait, right-handed
 * panel. A test that needs another page calls Build again, which disposes of the old panel and
 * replaces all the pointers below.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/card/PokerCard.h"
#include "platform/gui/GRoot.h"
#include "view/ViewFixture.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardBlockView.h"
#include "view/card/CardView.h"

// A game panel on the root with its three area views bound (the table view itself is not set up).
class AreaFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Build(Orientation::Portrait, false);
    }

    void Build(Orientation orientation, bool leftHanded) {
        if (panel) panel->Dispose();
        panel = MakeGamePanel(orientation, leftHanded);
        // A failed ASSERT leaves Build only: within SetUp it keeps the test body from running, but
        // a test that calls Build itself carries on.
        ASSERT_NE(panel, nullptr);
        foundation = panel->FindChild<FoundationView>("ReceivingArea");
        stock = panel->FindChild<StockView>("DealArea");
        tableau = panel->FindChild<TableauView>("PlayingArea");
        ASSERT_NE(foundation, nullptr);
        ASSERT_NE(stock, nullptr);
        ASSERT_NE(tableau, nullptr);
        foundation->InitUI();
        stock->InitUI(panel->GetChild("label_Remaining"));
        tableau->InitUI(panel->GetChild("bottomCom"));
    }

    static PokerCard C(ESuit suit, int rank) { return PokerCard{false, suit, static_cast<ERank>(rank)}; }
    // n cards of one suit from rank `from` down.
    static std::vector<PokerCard> Run(ESuit suit, int from, int n) {
        std::vector<PokerCard> cards;
        for (int i = 0; i < n; ++i) cards.push_back(C(suit, from - i));
        return cards;
    }

    // XY is relative to the parent, so it is converted through the parent's LocalToGlobal, not the
    // object's own.
    static platform::Vec2 ScreenPos(const platform::GObject& object) {
        return object.Parent() ? object.Parent()->LocalToGlobal(object.XY()) : object.XY();
    }

    std::shared_ptr<GameView> panel;
    std::shared_ptr<FoundationView> foundation;
    std::shared_ptr<StockView> stock;
    std::shared_ptr<TableauView> tableau;
};
