#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameManager.h"
#include "app/LoadingHandler.h"
#include "core/audio/SAudioManager.h"
#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/card/BoardPosition.h"
#include "core/card/Move.h"
#include "core/config/ConfigManager.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/ResManager.h"
#include "core/session/SessionRecord.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UIRuntime.h"
#include "platform/tween/TweenManager.h"
#include "support/ResetAll.h"
#include "support/TempDir.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"
#include "ui/pages/PlayPage.h"
#include "ui/utils/DialogManager.h"
#include "view/GameView.h"
#include "view/anim/AnimationManager.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/card/SceneObjectPool.h"

// The program's start, headless, as tests and benchmarks need it: every singleton the start touches
// reset, the bundles this build packed, a fresh data directory of its own (removed afterwards), and
// the root object stepped frame by frame until the first hand is dealt. Free of any test framework,
// so benchmarks use it too. One at a time per process.
class GameStart {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // Whether the start may be asked for privacy consent: by default the data directory holds a
    // player who has got through loading before, as a returning player's does, so the start runs
    // straight to the play page; `AsNewPlayer` leaves the preferences empty, as on a first start.
    enum class Consent { Answered, AsNewPlayer };

    explicit GameStart(Consent consent = Consent::Answered) {
        Reset();
        platform::Paths::SetDataDirectory(dir_.Path());
        auto& preferences = platform::Preferences::Instance();
        preferences.Load(dir_.Path() / platform::Preferences::FileName);
        if (consent == Consent::Answered) preferences.SetInt(LoadingHandler::AgreePrivacyCheck, 1);
        platform::Paths::SetStreamingDirectory(KLONDIKE_BINARY_DIR "/streaming");
        platform::Paths::SetResourceDirectory(KLONDIKE_BINARY_DIR "/resources");
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error || type == platform::LogType::Exception) errors_.push_back(text);
            });
    }
    ~GameStart() {
        platform::Log::RemoveListener(token_);
        Reset();
        platform::Paths::SetStreamingDirectory({});
        platform::Paths::SetResourceDirectory({});
        platform::Paths::SetDataDirectory({});
        platform::Screen::SetSize(1080, 1920);
    }
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // Before Begin: `fill` writes the data directory (save files, the preferences), which the start
    // then reads as a returning player's.
    template <class Fill>
    void PrepareData(Fill fill) {
        fill(dir_.Path());
        platform::Preferences::Instance().Load(dir_.Path() / platform::Preferences::FileName);
    }

    // The screen, the UI runtime and the root object; the start routine runs in the frames that follow.
    GameManager& Begin(int width, int height) {
        platform::Screen::SetSize(width, height);
        platform::TweenManager::Install();
        platform::UIRuntime::Install();
        // The game's tests run without the Java host; the root's own Init then keeps this bridge.
        MobileApp::MobileBase::Init(true);
        return platform::Scene::Instance().CreateObject("GameManager").AddComponent<GameManager>();
    }

    // The loading page's consent dialog while it is on the UI root.
    static std::shared_ptr<Loading::UI_LoadingPrivacyDialog> ConsentDialog() {
        return platform::GRoot::Instance().FirstChildOf<Loading::UI_LoadingPrivacyDialog>();
    }

    // Steps until the hand is dealt and the game idles; the frames it took, or -1 after `frameBound`.
    int StepUntilDealt(int frameBound = 600) {
        return StepUntil([] { return Dealt(); }, frameBound);
    }
    // Steps until no card animation runs any more (the flights landed); the frames it took, or -1.
    int StepUntilSettled(int frameBound = 600) {
        return StepUntil([] { return Settled(); }, frameBound);
    }

    template <class Pred>
    static int StepUntil(Pred done, int frameBound) {
        for (int frames = 0; frames < frameBound;) {
            if (done()) return frames;
            Step();
            ++frames;
        }
        return done() ? frameBound : -1;
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::App::Instance().Frame(FrameTime);
    }

    // The hand is on the table, the deal animation is over and the game waits for the player.
    static bool Dealt() {
        const GameManager* manager = GameManager::Instance;
        const ClassicGame* game = manager ? manager->ClassicGame.get() : nullptr;
        return manager && manager->IsReady() && game && game->IsReady() && game->GameView() &&
               game->Machine().CurrentStateType() == EGameState::Idle && game->GameView()->IsNewGameAniComplete();
    }
    // Dealt, and every card animation has completed.
    static bool Settled() {
        if (!Dealt()) return false;
        const AnimationManager* animations = View()->GetAnimationManager();
        if (!animations) return true;
        const auto& handles = animations->Handles();
        return std::all_of(handles.begin(), handles.end(), [](const AniHandle& handle) { return handle.IsComplete(); });
    }

    static ClassicGame* Game() { return GameManager::Instance ? GameManager::Instance->ClassicGame.get() : nullptr; }
    static GameView* View() { return Game() ? dynamic_cast<GameView*>(Game()->GameView()) : nullptr; }
    static std::shared_ptr<Managers::UI::Pages::PlayPage> Page() {
        return platform::GRoot::Instance().FirstChildOf<Managers::UI::Pages::PlayPage>();
    }

    // Pointer input: points are in the design space of the UI root and become window pixels, as the
    // platform's event pump would deliver them.
    static platform::Vec2 ToScreen(platform::Vec2 design) {
        const auto& root = platform::GRoot::Instance();
        const float scale = root.ContentScaleFactor();
        const platform::Vec2 offset = root.ContentOffset();
        return {design.x * scale + offset.x, design.y * scale + offset.y};
    }
    static void Press(platform::Vec2 design) { Push(platform::PointerPhase::Down, design); }
    static void MoveTo(platform::Vec2 design) { Push(platform::PointerPhase::Move, design); }
    static void Release(platform::Vec2 design) { Push(platform::PointerPhase::Up, design); }
    // Press and release in one frame.
    static void Tap(platform::Vec2 design) {
        Press(design);
        Release(design);
        Step();
    }
    // Press, `moves` even steps with a frame after each, release at `to`, one frame.
    static void Drag(platform::Vec2 from, platform::Vec2 to, int moves = 4) {
        Press(from);
        Step();
        moves = std::max(moves, 1);
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Step();
        }
        Release(to);
        Step();
    }
    // The object's centre in the root's coordinates.
    static platform::Vec2 CentreOf(const platform::GObject& object) {
        return object.LocalToGlobal({object.Width() / 2, object.Height() / 2});
    }

    // A card the player can tap, where to tap it and the move the tap makes.
    struct CardTap {
        std::shared_ptr<CardView> card;
        platform::Vec2 point;
        ::Move move;
    };
    // The first face-up card, in the rules engine's source order (columns, deepest card first, then
    // the waste top), for which the engine has a tap target. A covered card is tapped on its visible
    // top strip.
    static std::optional<CardTap> FindLegalTap() {
        GameView* view = View();
        if (!view || !view->GetTableauView() || !view->GetStockView()) return std::nullopt;
        const auto& rules = Game()->SolGameHandler();
        auto& faceUp = view->GetTableauView()->GetFaceUpCards();
        for (int column = 0; column < TableauView::ColumnCount; ++column) {
            const auto& cards = faceUp[column];
            for (int sort = 0; sort < static_cast<int>(cards.size()); ++sort) {
                const ::Move move = rules.CreateMove(BoardPosition{EArea::Tableau, column, sort});
                if (move.SelfMove() || !cards[sort]) continue;
                const auto& card = cards[sort];
                const bool top = sort + 1 == static_cast<int>(cards.size());
                return CardTap{card, top ? CentreOf(*card) : card->LocalToGlobal({card->Width() / 2, 12}), move};
            }
        }
        if (auto waste = view->GetStockView()->GetCard()) {
            const ::Move move = rules.CreateMove(BoardPosition{EArea::Stock, 0, 0});
            if (!move.SelfMove()) return CardTap{waste, CentreOf(*waste), move};
        }
        return std::nullopt;
    }
    // Where a tap draws: the stock card, or the empty stock's button that turns the waste over.
    static std::optional<platform::Vec2> StockPoint() {
        GameView* view = View();
        StockView* stock = view ? view->GetStockView() : nullptr;
        if (!stock) return std::nullopt;
        if (auto card = stock->GetStockCard()) return CentreOf(*card);
        if (auto empty = stock->GetEmptyPoker()) return CentreOf(*empty);
        return std::nullopt;
    }

    // The error and exception lines logged since the start.
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::filesystem::path& DataDirectory() const { return dir_.Path(); }

    // Everything the start touches back to its state before a start.
    static void Reset() { ResetAllForTests(); }

private:
    static void Push(platform::PointerPhase phase, platform::Vec2 design) {
        const platform::Vec2 pixel = ToScreen(design);
        platform::Input::Push({phase, pixel.x, pixel.y});
    }

    TempDir dir_;
    std::vector<std::string> errors_;
    int token_ = 0;
};
