#pragma once

#include "Game/Configs/Enums.h"
#include "framework/IService.h"

#include <string>
#include <string_view>

namespace engine {
struct SkeletonData;
}

namespace Game {

/// The miner's animations, by role.
enum class CharSpineAnimName { Happy, Dig, Pull, Strong, Throw, Wait, Ready };

enum class SellerAnimName { blink, happy, sad, talk };

/// The figures and their animations. A value outside its enumeration throws `std::out_of_range`.
class IManagerSpine : public IService {
public:
    static constexpr ServiceAttribute Service{"IManagerSpine"};

    virtual std::string_view GetAnimation(CharSpineAnimName charSpineAnimName) const = 0;
    virtual std::string_view GetSellerAnimation(SellerAnimName sellerAnimName) const = 0;
    /// The miner's figure, and in `skinName` the skin of it to show.
    virtual const SkeletonData& GetDataAsset(MinerTag minerTag, std::string& skinName) const = 0;
};

} // namespace Game
