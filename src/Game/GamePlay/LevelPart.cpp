/*
 * Connects a part to the save and load events on creation, and removes the same two listeners on
 * destruction before the base class lets go of its observer.
 */
#include "Game/GamePlay/LevelPart.h"

namespace Game {

void SavedLevelPart::OnCreate() {
    _events->AddListener(EventId::SaveGame, *this, &SavedLevelPart::Save);
    _events->AddListener(EventId::LoadGame, *this, &SavedLevelPart::Load);
}

void SavedLevelPart::OnDestroy() {
    _events->RemoveListener(EventId::SaveGame, *this, &SavedLevelPart::Save);
    _events->RemoveListener(EventId::LoadGame, *this, &SavedLevelPart::Load);
    LevelPart::OnDestroy();
}

} // namespace Game
