#pragma once

#include "Game/Manager/IManagerSpine.h"

#include <map>

namespace Game {

/// Which figure, and which skin of it, each miner is.
struct AssetsSpine {
    struct Skin {
        /// The resource path of the skeleton.
        std::string skeleton;
        std::string name;
    };

    static AssetsSpine Load();

    std::map<MinerTag, Skin> skins;
};

class DefaultManagerSpine final : public IManagerSpine {
public:
    Task<bool> Initialize() override;
    void Destroy() override { _assets = {}; }

    std::string_view GetAnimation(CharSpineAnimName charSpineAnimName) const override;
    std::string_view GetSellerAnimation(SellerAnimName sellerAnimName) const override;
    const SkeletonData& GetDataAsset(MinerTag minerTag, std::string& skinName) const override;

private:
    AssetsSpine _assets;
};

} // namespace Game
