#include "Game/Manager/Saves/DefaultDatabaseManager.h"

#include "Game/Helper/MonoCallbacks.h"
#include "Game/Manager/IGeneralEvents.h"
#include "engine/Scene.h"
#include "engine/core/Engine.h"
#include "framework/IDataManager.h"

#include <nlohmann/json.hpp>

namespace Game {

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
    _records.tracking = _dataManager.Get(_keyTracking, _records.tracking);
    _records.profile = _dataManager.Get(_keyPersistent, _records.profile);
    _records.run = _dataManager.Get(_keyLevelData, _records.run);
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

    // A kill between two files must favour the player, so the record that gains goes before the one that
    // pays. That is the profile, except when rubies have passed a level.
    const bool runFirst = _records.run.reviveRubyCost > _stored->run.reviveRubyCost;
    const auto writeProfile = [this] { return _dataManager.Set(_keyPersistent, _records.profile); };
    const auto writeRun = [this] { return _dataManager.Set(_keyLevelData, _records.run); };
    const bool written[] = {_dataManager.Set(_keyTracking, _records.tracking),
                            runFirst ? writeRun() : writeProfile(), runFirst ? writeProfile() : writeRun()};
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
