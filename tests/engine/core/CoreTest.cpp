/*
 * Checks the engine's basic tools one by one: signals, the live list, frame timing, random
 * streams, noise, number parsing and text splitting. Most cases sit at a boundary, such as a list
 * changed while it is walked, a number one past its type's range or a byte sequence cut short.
 * Only the timing and seed tests need a running engine.
 */
#include "engine/core/JsonNumber.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"

#include "support/EngineTest.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using CoreTest = support::EngineTest;

TEST(SignalTest, ListenersMayChangeTheListWhileItCalls) {
    Signal<> signal;
    std::string calls;
    signal.Connect([&] {
        // The listener removes itself while running, yet uses its captures afterwards, so the
        // signal must keep it alive until it returns. Numbers stay put during the call: 1 still
        // means the second listener, which is then skipped, and the one connected here waits for
        // the next Emit.
        signal.Disconnect(0);
        signal.Disconnect(1);
        signal.Connect([&] { calls += 'd'; });
        calls += 'a';
    });
    signal.Connect([&] { calls += 'b'; });
    signal.Connect([&] { calls += 'c'; });
    signal.Emit();
    EXPECT_EQ(calls, "ac");
    signal.Emit();
    EXPECT_EQ(calls, "accd");
}

TEST(SignalTest, AListenerGoesWithItsOwner) {
    struct Owner : Tracked {};
    Signal<> signal;
    {
        const Owner owner;
        signal.Connect(owner, [] { FAIL() << "called for an owner that is gone"; });
    }
    signal.Emit();
    // The listener of the dead owner is dropped by the time Emit returns, not merely skipped.
    EXPECT_TRUE(signal.IsEmpty());
}

TEST(LiveListTest, AListThatIsNeverWalkedKeepsNoSlotForEveryObjectThatLeft) {
    LiveList<int> list;
    std::vector<int> staying(10), passing(1000);
    for (int& object : staying)
        list.Add(object);
    for (int& object : passing) {
        list.Add(object);
        list.Remove(object);
    }
    // Removed entries may linger, but only up to about as many as the live ones: 21 slots here
    // after 1000 objects passed through. A walk then clears the rest and keeps the order of
    // adding.
    EXPECT_LE(list.SlotCount(), 2 * staying.size() + 1);

    std::vector<const int*> walked, expected;
    list.ForEach([&](int& object) { walked.push_back(&object); });
    for (const int& object : staying)
        expected.push_back(&object);
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(list.SlotCount(), staying.size());
}

TEST_F(CoreTest, FramesAreClampedAndStepPhysicsAtItsOwnRate) {
    int steps = 0;
    Engine::Current().On(Phase::FixedUpdate, [&] { ++steps; });
    RunSeconds(2);
    // Two seconds give 100 steps of 0.02 each. The 60 second frame adds only 5 more, so it was cut
    // to 0.1 seconds.
    EXPECT_EQ(steps, 100);
    Engine::Current().RunFrame(60);
    EXPECT_EQ(steps, 105);
}

TEST_F(CoreTest, ChanceRepeatsWithTheSeedWhateverIsDrawnForLooks) {
    const auto roll = [] { return std::pair(Random::Range(INT_MIN, INT_MAX), Random::Range(0.f, 1.f)); };
    const auto first = roll();
    Restart();
    // Drawing from the cosmetic stream must not shift the main one, or effects would change the
    // outcome of a seed.
    Random::Cosmetic().Range(0, 10);
    EXPECT_EQ(roll(), first);
    ++seed;
    Restart();
    EXPECT_NE(roll(), first);
}

TEST(RandomTest, AnIntegerRangeIsHalfOpen) {
    RandomStream stream(3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(stream.Range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(stream.Range(0, 0), 0);
}

TEST(NoiseTest, IsSmoothAndVariesAlongAnAxis) {
    float lowest = 1;
    float highest = 0;
    for (int i = -2000; i < 2000; ++i) {
        const float y = static_cast<float>(i) / 100;
        ASSERT_NEAR(PerlinNoise(0, y), PerlinNoise(0, y + 0.01f), 0.02f);
        lowest = std::min(lowest, PerlinNoise(0, y));
        highest = std::max(highest, PerlinNoise(0, y));
    }
    EXPECT_GT(highest - lowest, 0.4f);
}

TEST(TextTest, NumbersMustFillTheTextAndFit) {
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    // White space around the number and one leading sign are accepted; anything left over, or a
    // value too big for int, gives no number.
    for (const char* bad : {"", "12x", "1.5", "+-1", "99999999999"})
        EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
}

TEST(JsonNumberTest, AWholeNumberThatDoesNotFitItsTypeIsAReadingError) {
    using nlohmann::json;
    EXPECT_EQ(JsonAs<std::int64_t>(json::parse("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(JsonAs<std::int64_t>(json::parse("9223372036854775807")), INT64_MAX);
    EXPECT_EQ(JsonAs<int>(json::parse("-2147483648.0")), INT_MIN);
    // Fractions are cut towards zero, not rounded.
    EXPECT_EQ(JsonAs<int>(json::parse("-7.9")), -7);
    EXPECT_EQ(JsonAs<std::uint8_t>(json::parse("255")), 255);
    EXPECT_EQ(JsonAs<double>(json::parse("1e300")), 1e300);
    for (const char* tooLarge : {"1e300", "-1e300", "99999999999999999999999", "18446744073709551615",
                                 "9223372036854775808.0", "2147483648", "-2147483649", "2147483648.0"})
        EXPECT_THROW(JsonAs<int>(json::parse(tooLarge)), json::out_of_range) << tooLarge;
    // This is 2^63, one past the largest value. INT64_MAX itself rounds up to 2^63 as a double, so
    // a plain "greater than" comparison would let it through.
    EXPECT_THROW(JsonAs<std::int64_t>(json::parse("9223372036854775808.0")), json::out_of_range);
    EXPECT_THROW(JsonAs<std::uint32_t>(json::parse("-1")), json::out_of_range);
    EXPECT_THROW(JsonAs<int>(json::parse("\"1\"")), json::type_error);
}

TEST(TextTest, BrokenUtf8IsSplitWithoutLosingWhatFollows) {
    EXPECT_THAT(SplitCodePoints("Việt"), ElementsAre("V", "i", "ệ", "t"));
    // E1 BB begins a three-byte character that the x interrupts, so those two bytes form one piece
    // and the x survives. The stray 80 and the unfinished F0 each stand alone.
    EXPECT_THAT(SplitCodePoints("\xE1\xBBx\x80\xF0"), ElementsAre("\xE1\xBB", "x", "\x80", "\xF0"));
}

} // namespace
} // namespace engine
