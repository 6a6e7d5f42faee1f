#include "Game/Manager/Saves/DefaultDatabaseManager.h"

#include "Game/Helper/MonoCallbacks.h"
#include "Game/Manager/IGeneralEvents.h"
#include "engine/Scene.h"
#include "engine/core/Engine.h"
#include "framework/IDataManager.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

constexpr std::string_view KeyTracking = "kDBM-tk";
constexpr std::string_view KeyPersistent = "kDBM-pd";
constexpr std::string_view KeyLevelData = "kDBM-lv";

} // namespace

DefaultDatabaseManager::DefaultDatabaseManager(IDataManager& dataManager, IGeneralEvents& generalEvents)
    : _dataManager(dataManager) {
    _handle.AddObserver(generalEvents, {.OnEventFired = [this](EventId id) {
                            _cheatModeEnabled |= id == EventId::EnableCheatMode;
                        }});
    StartTick();

    // Some changes wait for the next save without asking for one, and there may be no next.
    Engine::Current().On(Phase::Flush, [self = Ref(this)] {
        if (self && self->_monoObject && (self->_markDirty || self->_stored != self->_records))
            self->SaveNow();
    });
}

void DefaultDatabaseManager::StartTick() {
    _monoObject = Scenes::PersistentRoot().AddChild("DefaultDatabaseManager");
    const auto tick = [self = Ref(this)] {
        if (self && self->_markDirty)
            self->SaveNow();
    };
    _monoObject->Add<MonoInvoke>().LoopAction(tick, UpdateInterval);
}

void DefaultDatabaseManager::Load() {
    _records.tracking = _dataManager.Get(KeyTracking, _records.tracking);
    _records.profile = _dataManager.Get(KeyPersistent, _records.profile);
    _records.run = _dataManager.Get(KeyLevelData, _records.run);
    _records.profile.Repair();
    // Whatever held the timer ended with the launch that saved it, and will never let go.
    _records.run.pauseTime = false;
    _stored = _records;
    DispatchTo(&DatabaseObserver::OnNewDataUpdated);
}

void DefaultDatabaseManager::SaveNow() {
    // Quitting during the start-up must not put fresh records over files that were never read.
    if (!_stored)
        return;

    const bool written[] = {_dataManager.Set(KeyTracking, _records.tracking),
                            _dataManager.Set(KeyPersistent, _records.profile),
                            _dataManager.Set(KeyLevelData, _records.run)};
    _markDirty = !std::ranges::all_of(written, std::identity());
    if (!_markDirty)
        _stored = _records;
    if (std::ranges::any_of(written, std::identity()))
        DispatchTo(&DatabaseObserver::OnNewDataUpdated);
}

Task<bool> DefaultDatabaseManager::Initialize() {
    Load();
    co_return true;
}

void DefaultDatabaseManager::Destroy() {
    _handle.Dispose();
    if (_monoObject)
        _monoObject->Destroy();
}

} // namespace Game
