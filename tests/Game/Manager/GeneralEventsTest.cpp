/*
 * Checks the order in which the event bus calls its listeners, and what adding, removing or
 * destroying them does. Each handler appends a letter to heard, so the string that Dispatch
 * returns is the exact sequence of calls.
 */
#include "Game/Manager/DefaultGeneralEvents.h"

#include "support/EngineTest.h"

namespace Game {
namespace {

class GeneralEventsTest : public support::EngineTest {
protected:
    struct Screen : Tracked {
        explicit Screen(GeneralEventsTest& owner) : test(owner) {}

        void A() { test.heard += 'a'; }
        void B() { test.heard += 'b'; }
        // Removes itself as well, so it acts in one dispatch only.
        void SwapBForA() {
            test.bus.RemoveListener(EventId::UpdateUI, *this, &Screen::SwapBForA)
                .RemoveListener(EventId::UpdateUI, *this, &Screen::B)
                .AddListener(EventId::UpdateUI, *this, &Screen::A);
        }

        GeneralEventsTest& test;
    };

    // Empties heard while returning it, so each result covers a single dispatch.
    std::string Dispatch(EventId id = EventId::UpdateUI) {
        bus.Dispatch(id);
        return std::exchange(heard, {});
    }

    DefaultGeneralEvents bus;
    std::string heard;
    Screen screen{*this};
};

TEST_F(GeneralEventsTest, ListenersRunAfterEarlierObserversAndOnlyOnceItHasStarted) {
    bus.AddListener(EventId::UpdateUI, screen, &Screen::A);
    bus.AddObserver({[this](EventId) { heard += 'o'; }});
    EXPECT_EQ(Dispatch(), "o");

    bus.Initialize().Forget();
    EXPECT_EQ(Dispatch(), "oa");
    // The observer hears every event, the listener only the one it was added for.
    EXPECT_EQ(Dispatch(EventId::SceneResume), "o");
}

TEST_F(GeneralEventsTest, RemovingTakesTheFirstEntryOfThatMethodOnThatObject) {
    bus.Initialize().Forget();
    auto other = std::make_unique<Screen>(*this);
    bus.AddListener(EventId::UpdateUI, *other, &Screen::A);
    for (const auto method : {&Screen::B, &Screen::A, &Screen::B, &Screen::A})
        bus.AddListener(EventId::UpdateUI, screen, method);

    // The entries spell ababa, the first from the other object. Removing the screen's first A
    // leaves abba, while removing the other object's would leave baba. Nothing was added for
    // SaveGame, so that removal changes nothing.
    bus.RemoveListener(EventId::UpdateUI, screen, &Screen::A)
        .RemoveListener(EventId::SaveGame, screen, &Screen::B);
    EXPECT_EQ(Dispatch(), "abba");
    other.reset();
    EXPECT_EQ(Dispatch(), "bba");
}

TEST_F(GeneralEventsTest, AListenerMayChangeTheListThatIsBeingRun) {
    bus.Initialize().Forget();
    bus.AddListener(EventId::UpdateUI, screen, &Screen::SwapBForA)
        .AddListener(EventId::UpdateUI, screen, &Screen::B);
    // B is removed before its turn and stays silent, and the A added during the run waits for the
    // next dispatch.
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(Dispatch(), "a");
}

} // namespace
} // namespace Game
