/*
 * Reads the running game through its service locator and the two scene roots, and calls nothing
 * here to change it. Two things make early questions harmless: services are looked up through
 * `FindService`, and a missing one turns into 0 or false. The rope questions build on
 * `IsPlayingLevel`, which in turn needs an empty popup stack.
 */
#include "driver/GameProbe.h"

#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/InGameReferences.h"
#include "Game/GamePlay/Items/IItem.h"
#include "Game/Manager/IPopupManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "driver/Driver.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "framework/ServiceLocator.h"

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace tools::GameProbe {
namespace {

using namespace Game;

constexpr float HookRadius = 0.1f;
constexpr float RopeReach = 12;

// Null while the service is not registered, so that callers can fall back instead of resolving
// something that is not there.
template <class T>
T* FindService() {
    IServiceLocator& locator = ServiceLocator::Instance();
    return locator.Has<T>() ? &locator.Resolve<T>() : nullptr;
}

void Count(const GameObject& object, Census& census) {
    ++census.objects;
    census.components += object.Components().size();
    for (const GameObject& child : object.Children())
        Count(child, census);
}

int PopupCount() {
    const auto* popups = FindService<IPopupManager>();
    return popups ? popups->GetStackCount() : 0;
}

} // namespace

Progress CurrentProgress() {
    auto* database = FindService<IDatabaseManager>();
    // Without a database the timer stays 0, and only the scene and the popup count can show
    // movement.
    return {Scenes::ActiveName(), PopupCount(), database ? database->LevelData().time : 0};
}

void CheckBalances() {
    auto* database = FindService<IDatabaseManager>();
    if (!database)
        return;
    const PersistentGameData& data = database->Data();
    const std::pair<const char*, int> balances[] = {
        {"gold bars", data.gold},
        {"rubies", data.ruby},
        {"lucky tickets", data.spinTicket},
        {"dynamite", data.dynamite},
        {"money", database->LevelData().TotalMoney()},
    };
    // Stops at the first negative balance, so a later one in the list goes unreported.
    for (const auto& [name, balance] : balances)
        if (balance < 0)
            throw DriverError(fmt::format("the balance of {} is {}", name, balance));
}

bool IsPlayingLevel() {
    const auto* level = FindService<IGamePlayManager>();
    return level && level->References() && !level->IsPaused() && PopupCount() == 0;
}

bool IsRopeSwinging() {
    // The order matters: `IsPlayingLevel` has shown that the service and its references exist,
    // which the second half uses unchecked.
    return IsPlayingLevel() &&
           Resolve<IGamePlayManager>().References()->CharacterState() == CharacterState::MinerReady;
}

int ValueInLineOfRope() {
    const GameObject* top = Scenes::Find("Marker Top");
    const GameObject* bottom = Scenes::Find("Marker Bottom");
    // Equal positions would give a zero vector, which cannot be normalized.
    if (!top || !bottom || top->Position() == bottom->Position())
        return 0;
    const Vec2 direction = glm::normalize(bottom->Position() - top->Position());
    // Hits that belong to no item are passed over, so the first item in the order of the hits
    // decides.
    for (const Physics::Hit& hit : Physics::CircleCast(top->Position(), HookRadius, direction, RopeReach))
        if (const Ref<IItem> item = hit.collider->Object().GetInParents<IItem>())
            return item->GetValue();
    return 0;
}

Census CountObjects() {
    Census census;
    Count(Scenes::Root(), census);
    Count(Scenes::PersistentRoot(), census);
    return census;
}

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks that it maps directly apart from its arenas, so without `hblkhd` large
    // allocations would be missing.
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace tools::GameProbe
