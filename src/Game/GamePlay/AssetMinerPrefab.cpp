/*
 * Plays a miner's role on his skeleton by translating the role into the animation name that his
 * skeleton's generation uses.
 */
#include "Game/GamePlay/AssetMinerPrefab.h"

namespace Game {

// Only the first call has an effect, so `spineVersion` must be set before it; a later change would
// not swap the names.
void AssetMinerPrefab::Init() {
    if (_animName)
        return;
    if (spineVersion == MinerSpineVersion::Colorful)
        _animName = std::make_unique<ColorfulMinerAnimName>();
    else
        _animName = std::make_unique<ClassicMinerAnimName>();
}

void AssetMinerPrefab::SetAnimation(CharSpineAnimName anim, bool loop) {
    Init();
    SpineComponent().SetAnimation(NameFor(anim), loop);
}

// Needs `_animName`, hence the `Init` in `SetAnimation`. For a colorful skeleton, `Ready` gives
// "miner-wait".
std::string_view AssetMinerPrefab::NameFor(CharSpineAnimName anim) const {
    switch (anim) {
    case CharSpineAnimName::Happy:
        return _animName->Happy();
    case CharSpineAnimName::Dig:
        return _animName->Dig();
    case CharSpineAnimName::Pull:
        return _animName->Pull();
    case CharSpineAnimName::Strong:
        return _animName->Strong();
    case CharSpineAnimName::Throw:
        return _animName->Throw();
    case CharSpineAnimName::Wait:
        return _animName->Wait();
    case CharSpineAnimName::Ready:
        return _animName->Ready();
    }
    // Reached only by a value that is none of the roles above.
    throw std::out_of_range("anim");
}

} // namespace Game
