/*
 * Tests the shared services of the framework: looking up and injecting services by name, telling
 * observers about events, logging, and storing values. Tests on the engine fixture can restart the
 * engine, which ends the provided services but keeps the stored values. The observer tests need no
 * engine.
 */
#include "framework/FastLog.h"
#include "framework/IDataManager.h"
#include "framework/LogManager.h"
#include "framework/ObserverManager.h"
#include "framework/ServiceLocator.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Kestrune {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Services are filed under the name in this attribute, and a class that derives from the interface
// inherits it.
struct ILamp {
    static constexpr ServiceAttribute Service{"ILamp"};
    virtual ~ILamp() = default;
    virtual int Watts() const = 0;
};

struct IBell {
    static constexpr ServiceAttribute Service{"IBell"};
};

// Holds data and a virtual table, so that the interface behind it in Lamp starts at another
// address.
struct Fitting {
    virtual ~Fitting() = default;
    int screws = 4;
};

/// The interface is not its first base, so a cast that does not adjust the pointer shows.
struct Lamp final : Fitting, ILamp {
    explicit Lamp(int power, Action destroyed = [] {}) : watts(power), onDestroyed(std::move(destroyed)) {}
    ~Lamp() override { onDestroyed(); }
    int Watts() const override { return watts; }

    int watts;
    Action onDestroyed;
};

// Inherits the name ILamp, so a lookup finds a Lamp under it and fails at the cast, not at the
// search.
struct IDimmableLamp : ILamp {};

using ServiceLocatorTest = support::EngineTest;

TEST_F(ServiceLocatorTest, ResolvesTheLatestServiceOfANameAndChecksItsType) {
    EXPECT_THAT([] { Resolve<ILamp>(); },
                ThrowsMessage<std::logic_error>(StrEq("Cannot find the requested service: ILamp")));

    ServiceLocator::Instance().Provide(std::make_shared<Lamp>(40));
    EXPECT_EQ(Resolve<ILamp>().Watts(), 40);
    ServiceLocator::Instance().Provide(std::make_unique<Lamp>(60));
    EXPECT_EQ(Resolve<ILamp>().Watts(), 60);
    EXPECT_EQ(Resolve<Lamp>().screws, 4);
    EXPECT_THROW(Resolve<IDimmableLamp>(), std::bad_cast);
}

TEST_F(ServiceLocatorTest, ServicesEndWithTheEngineInReverseOrder) {
    std::vector<int> destroyed;
    for (const int watts : {1, 2, 3})
        ServiceLocator::Instance().Provide(
            std::make_shared<Lamp>(watts, [&, watts] { destroyed.push_back(watts); }));
    Restart();
    // A later service hides the earlier ones of its name but does not destroy them; they live
    // until the engine ends.
    EXPECT_THAT(destroyed, ElementsAre(3, 2, 1));
    EXPECT_FALSE(ServiceLocator::Instance().Has<ILamp>());
}

TEST_F(ServiceLocatorTest, InjectionFillsTheDeclaredTypeOfOneObjectUpToTheFirstFailure) {
    struct Room {
        Inject<ILamp> ceiling;
        Inject<ILamp> desk;
    };
    struct Hall : Room {
        Inject<IBell> bell;
        Inject<ILamp> porch;
    };
    ServiceLocator own;
    own.Provide(std::make_shared<Lamp>(40));
    std::array<Hall, 3> halls;

    // The type is given as Room, so the fields that Hall adds stay empty, and so do the neighbours
    // in the array.
    own.ResolveInjection<Room>(halls[1]);
    EXPECT_EQ(halls[1].ceiling->Watts(), 40);
    EXPECT_EQ(&*halls[1].desk, &*halls[1].ceiling);
    EXPECT_FALSE(halls[1].porch || halls[0].porch || halls[2].ceiling);

    // Here the type is Hall. The fields of its base are filled first, then the missing bell
    // throws, and the porch after it is left empty.
    EXPECT_THROW(own.ResolveInjection(halls[0]), std::logic_error);
    EXPECT_TRUE(halls[0].desk);
    EXPECT_THROW(halls[0].porch->Watts(), MissingObject);
}

struct Ear {
    std::function<void(int)> OnRing;
};

TEST(ObserverManagerTest, ObserversMayComeAndGoDuringADispatch) {
    ObserverManager<Ear> manager;
    std::string heard;
    const auto ear = [&](char name) { return Ear{[&, name](int) { heard += name; }}; };
    EXPECT_EQ(manager.AddObserver({[&](int) {
        // Runs during the first dispatch, and the observer removes itself while it is being
        // called. Number 2 is 'a', whose turn has not come yet, so it is not heard.
        EXPECT_TRUE(manager.RemoveObserver(0) && manager.RemoveObserver(2));
        EXPECT_EQ(manager.AddObserver(ear('c')), 4);
    }}),
              0);
    // An observer without a function takes number 1 and is passed over.
    manager.AddObserver({});
    manager.AddObserver(ear('a'));
    manager.AddObserver(ear('b'));

    manager.DispatchTo(&Ear::OnRing, 1);
    manager.DispatchTo(&Ear::OnRing, 2);
    // The first dispatch reaches 'b' but not 'c', which was added during it; the second reaches
    // both.
    EXPECT_EQ(heard, "bbc");
    EXPECT_FALSE(manager.RemoveObserver(2));
}

TEST(ObserverManagerTest, AHandleLeavesEveryManagerThatStillExists) {
    ObserverManager<Ear> lasting;
    int rings = 0;
    const Ear ear{[&](int times) { rings += times; }};
    {
        ObserverHandle handle;
        auto brief = std::make_unique<ObserverManager<Ear>>();
        handle.AddObserver(*brief, ear).AddObserver(lasting, ear);
        lasting.DispatchTo(&Ear::OnRing, 1);
        // This manager goes before the handle does, so the handle's end may touch the lasting one
        // alone.
        brief.reset();
    }
    lasting.DispatchTo(&Ear::OnRing, 10);
    EXPECT_EQ(rings, 1);
}

using LoggingTest = support::EngineTest;

TEST_F(LoggingTest, LinesAreVerbatimOrPrefixedWithTheirOrigin) {
    UnityLogManager manager;
    FastLog::Info("a {0} b");
    // The arguments are message, method, path and line. The path loses its folders, and an empty
    // message leaves the method's name last.
    manager.Log("", "Load", "some/folder/F.cpp", 43);
    // Has to stay directly above the call, whose own line the log reports.
    const int line = __LINE__ + 1;
    manager.Log("M");
    EXPECT_THAT(
        log, ElementsAre("a {0} b", "F.cpp:43: Load", fmt::format("ServicesTest.cpp:{}: TestBody: M", line)));
}

TEST_F(LoggingTest, TheLatestLinesWaitUntilTheBridgeIsKnownToBeUsable) {
    BaseLogManager usable(std::make_unique<UnityLogBridge>());
    BaseLogManager unusable(std::make_unique<UnityLogBridge>());
    for (int line = 0; line <= int{BaseLogManager::MaxPendingMessages}; ++line)
        usable.Log("", "Load", "F.cpp", line);
    unusable.Log("early");
    unusable.SetInitialized(false);
    unusable.Log("late");
    EXPECT_TRUE(log.empty());

    usable.SetInitialized(true);
    ASSERT_EQ(log.size(), BaseLogManager::MaxPendingMessages);
    EXPECT_EQ(log.front(), "F.cpp:1: Load");
}

using JsonDataManagerTest = support::EngineTest;

TEST_F(JsonDataManagerTest, ValuesSurviveARestartAndKeepTheirType) {
    JsonDataManager store;
    EXPECT_TRUE(store.Get("flag", true));
    store.Set("flag", false);
    store.Set("list", std::vector{1, 2});
    Restart();
    EXPECT_FALSE(store.Get("flag", true));
    EXPECT_THAT(store.Get("list", std::vector<int>()), ElementsAre(1, 2));
    // A stored value of another type throws; the default serves a missing key.
    EXPECT_THROW(store.Get("list", false), nlohmann::json::exception);
}

} // namespace
} // namespace Kestrune
