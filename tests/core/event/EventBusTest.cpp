/*
 * Checks the event bus, which keeps one static set of bindings per event type, and the helper that
 * lists and clears all the buses. Raise goes through the bindings in the order they were
 * registered and calls the typed handler of each, then the one without arguments. Bindings may be
 * added, removed or destroyed while a raise is running, and several tests fix what is then called.
 * As the bus outlives a test, every test has to leave it empty, which TearDown checks; handlers
 * and log lines are recorded in the fixture's two lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/EventBinding.h"
#include "core/event/EventBus.h"
#include "core/event/EventBusUtil.h"
#include "core/event/GameEvent.h"
#include "core/event/SettingEvent.h"
#include "core/event/SysEvent.h"
#include "core/event/UIEvents.h"
#include "platform/engine/Log.h"
#include "support/TempDataDir.h"

namespace {

using Bus = EventBus<GameEvent>;

class EventBusTest : public ::testing::Test {
protected:
    // Collects the text of each log line, so tests can compare exactly what a bus logged.
    void SetUp() override {
        token = platform::Log::AddListener(
            [this](const std::string& text, const std::string&, platform::LogType) { lines.push_back(text); });
    }
    // The listener captures the fixture, so it has to be removed before the fixture is destroyed.
    // The count catches a binding that would otherwise be called in a later test.
    void TearDown() override {
        platform::Log::RemoveListener(token);
        EXPECT_EQ(Bus::Count(), 0u) << "a test left a binding on the bus";
    }

    // A binding that records "<name>" for its typed handler and "<name>()" for the argument-less one.
    std::unique_ptr<EventBinding<GameEvent>> Recorder(const std::string& name) {
        // The name is captured by value because the handlers run after this function has returned.
        // The binding is on the heap so that a test can destroy it at a chosen moment, even during
        // a raise.
        auto binding = std::make_unique<EventBinding<GameEvent>>([this, name](GameEvent) { calls.push_back(name); });
        binding->onEventNoArgs = [this, name] { calls.push_back(name + "()"); };
        return binding;
    }

    TempDataDir dir;
    std::vector<std::string> lines;
    std::vector<std::string> calls;
    int token = 0;
};

// Pins the number behind each event value, so reordering an enumeration fails here.
TEST_F(EventBusTest, PayloadsCarryTheirValues) {
    EXPECT_EQ(static_cast<int>(SysEvent::Foreground.MSG), 0);
    EXPECT_EQ(static_cast<int>(SysEvent::Background.MSG), 1);
    EXPECT_EQ(static_cast<int>(SysEvent::Exit.MSG), 2);
    EXPECT_EQ(static_cast<int>(GameEvent::Success().MSG), 0);
    EXPECT_EQ(static_cast<int>(GameEvent::Failed().MSG), 1);
    const SettingEvent settings[] = {SettingEvent::CardStyle(), SettingEvent::ScorePanelStyle(),
                                     SettingEvent::StockCardNum(), SettingEvent::HandedStyle(),
                                     SettingEvent::PageClose()};
    // The array is in the order of the enumeration, from CardStyle as 0 to PageClose as 4.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<int>(settings[i].MSG), i);
    EXPECT_EQ(static_cast<int>(UIEvents(UIEvents::EUIEventType::RefreshJourney).type), 0);
}

TEST_F(EventBusTest, RaiseWithoutBindingsDoesNothing) {
    Bus::Raise(GameEvent::Success());
    EXPECT_TRUE(calls.empty());
}

// Uses a binding with only a typed handler, one with only a plain handler and one with both.
TEST_F(EventBusTest, EachBindingOnceTypedHandlerFirstWithThePayload) {
    std::vector<EGameEvent> seen;
    EventBinding<GameEvent> typed([&](GameEvent e) { seen.push_back(e.MSG); });
    EventBinding<GameEvent> bare([&] { calls.push_back("bare"); });
    auto both = Recorder("both");
    Bus::Register(typed);
    // Registering the same binding again has no effect; otherwise the count would be 4 and the
    // payload would be seen twice.
    Bus::Register(typed);
    Bus::Register(bare);
    Bus::Register(*both);
    EXPECT_EQ(Bus::Count(), 3u);

    Bus::Raise(GameEvent::Failed());

    EXPECT_EQ(seen, std::vector<EGameEvent>{EGameEvent::Failed});
    // The plain handler of a binding runs right after its typed one, before the raise moves to the
    // next binding.
    EXPECT_EQ(calls, (std::vector<std::string>{"bare", "both", "both()"}));
    // The handler not given is callable and does nothing.
    typed.OnEventNoArgs()();
    bare.OnEvent()(GameEvent::Success());

    Bus::Deregister(typed);
    // Taking off a binding that is no longer registered does nothing.
    Bus::Deregister(typed);
    Bus::Raise(GameEvent::Success());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EventBusTest, ChangesDuringARaiseAreSafe) {
    auto first = Recorder("first");
    auto second = Recorder("second");
    auto late = Recorder("late");
    // The first binding takes the second off, destroys itself between its handlers' calls,
    // and registers a new binding, which hears only the next raise.
    first->onEvent = [&](GameEvent) {
        calls.push_back("first");
        Bus::Deregister(*second);
        Bus::Register(*late);
        // Last statement on purpose: it destroys the binding that holds this very handler, so
        // nothing captured should be used after it.
        first.reset();
    };
    Bus::Register(*first);
    Bus::Register(*second);

    Bus::Raise(GameEvent::Success());
    // "first()" is missing because the binding was gone before its plain handler's turn, "second"
    // because it was taken off before it was reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    calls.clear();
    Bus::Raise(GameEvent::Success());
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "late()"}));
    Bus::Deregister(*late);
}

// A binding takes itself off the bus when it is destroyed, both during a raise and at the end of a
// scope.
TEST_F(EventBusTest, DestroyedBindingLeavesTheBus) {
    {
        auto killer = Recorder("killer");
        auto gone = Recorder("gone");
        // Destroyed by another binding's handler in the middle of a raise: not called.
        killer->onEvent = [&](GameEvent) { gone.reset(); };
        Bus::Register(*killer);
        Bus::Register(*gone);
        Bus::Raise(GameEvent::Success());
        // The typed handler was replaced and records nothing, so only the plain one shows. No
        // entry from the other binding means it was skipped although it was registered when the
        // raise began.
        EXPECT_EQ(calls, std::vector<std::string>{"killer()"});
        EXPECT_EQ(Bus::Count(), 1u);
    }
    EXPECT_EQ(Bus::Count(), 0u);
    calls.clear();
    Bus::Raise(GameEvent::Success());
    EXPECT_TRUE(calls.empty());
}

// An exception passes through Raise to the caller, and bindings later in the order are not called.
TEST_F(EventBusTest, ThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    EventBinding<GameEvent> thrower([](GameEvent) { throw std::runtime_error("boom"); });
    auto other = Recorder("other");
    Bus::Register(thrower);
    Bus::Register(*other);

    EXPECT_THROW(Bus::Raise(GameEvent::Success()), std::runtime_error);
    EXPECT_TRUE(calls.empty());

    Bus::Deregister(thrower);
    // The bus still works after the exception: with the thrower gone, the other binding gets both
    // its calls.
    Bus::Raise(GameEvent::Success());
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "other()"}));
    Bus::Deregister(*other);
}

// The binding object still exists after the clear but hears nothing, and it may be destroyed later
// although the bus has already dropped it.
TEST_F(EventBusTest, ClearLogsAndEmptiesTheBus) {
    auto a = Recorder("a");
    Bus::Register(*a);
    Bus::Clear();
    EXPECT_EQ(lines, std::vector<std::string>{"Clearing GameEvent bindings"});
    Bus::Raise(GameEvent::Success());
    EXPECT_TRUE(calls.empty());
}

// The list of names, the list of bus types and the log lines all follow the same order, and exact
// equality rules out a bus listed twice.
TEST_F(EventBusTest, StartHookListsEveryBusOnce) {
    EventBusUtil::Initialize();

    const std::vector<std::string> names{"GameEvent", "SettingEvent", "SysEvent", "UIEvents"};
    EXPECT_EQ(EventBusUtil::EventTypes(), names);
    // Has to stop the test on a mismatch, since the loop indexes this list by the length of the
    // other.
    ASSERT_EQ(EventBusUtil::EventBusTypes().size(), names.size());
    std::vector<std::string> expected;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(EventBusUtil::EventBusTypes()[i].Name, "EventBus<" + names[i] + ">");
        expected.push_back("Initialized EventBus<" + names[i] + ">");
    }
    EXPECT_EQ(lines, expected);

    // Drops the start lines so that the last check sees only what clearing logs.
    lines.clear();
    // Put on a bus other than the one the remaining tests use, to show that clearing reaches every
    // type. TearDown counts only the game bus, so this one is checked here.
    EventBinding<SysEvent> sys([] {});
    EventBus<SysEvent>::Register(sys);
    EventBusUtil::ClearAllBuses();
    EXPECT_EQ(EventBus<SysEvent>::Count(), 0u);
    EXPECT_EQ(lines, (std::vector<std::string>{"Clearing all buses...", "Clearing GameEvent bindings",
                                               "Clearing SettingEvent bindings", "Clearing SysEvent bindings",
                                               "Clearing UIEvents bindings"}));
}

}  // namespace
