/*
 * Maps character and seller roles to animation names, and miners to a skeleton and skin. The
 * animation names are fixed tables here, while the skins come from a JSON resource read in
 * Initialize, which must run before GetDataAsset.
 */
#include "Game/Manager/DefaultManagerSpine.h"

#include "Game/Configs/JsonResource.h"
#include "Game/Configs/Names.h"
#include "engine/animation/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

// Indexed by the number of the role, so the order must follow the enum. Two roles share
// "miner-wait", which therefore stands twice.
constexpr std::array MinerAnimations{"miner-wait",  "miner-dig",  "miner-pull", "miner-strong",
                                     "miner-throw", "miner-wait", "ready"};
constexpr std::array SellerAnimations{"blink", "happy", "sad", "talk"};

std::string_view NameAt(std::span<const char* const> names, auto role, const char* argument) {
    const auto index = static_cast<std::size_t>(role);
    // The cast turns a negative role into a huge index, so one comparison covers both ends. With
    // seven names, role 6 gives "ready" and role 7 throws.
    return index < names.size() ? names[index] : throw std::out_of_range(argument);
}

} // namespace

AssetsSpine AssetsSpine::Load() {
    const nlohmann::json table = LoadJsonResource(ResourcePaths::AssetsSpine);
    AssetsSpine assets;
    // A skin names its skeleton set by key, and the set is another member of the same table: a
    // "set" of "a" takes the skeleton from table "a". A missing key throws.
    for (const auto& [miner, skin] : table.at("skins").items())
        assets.skins[RequireEnum<MinerTag>(miner)] = {table.at(skin.at("set").get<std::string>()),
                                                      skin.at("skin")};
    return assets;
}

Task<bool> DefaultManagerSpine::Initialize() {
    _assets = AssetsSpine::Load();
    co_return true;
}

std::string_view DefaultManagerSpine::GetAnimation(CharSpineAnimName charSpineAnimName) const {
    return NameAt(MinerAnimations, charSpineAnimName, "charSpineAnimName");
}

std::string_view DefaultManagerSpine::GetSellerAnimation(SellerAnimName sellerAnimName) const {
    return NameAt(SellerAnimations, sellerAnimName, "sellerAnimName");
}

const SkeletonData& DefaultManagerSpine::GetDataAsset(MinerTag minerTag, std::string& skinName) const {
    const auto found = _assets.skins.find(minerTag);
    if (found == _assets.skins.end())
        throw std::out_of_range("minerTag");
    // Written only once the miner is found, so an unknown one throws and leaves the caller's
    // string as it was.
    skinName = found->second.name;
    return SkeletonData::Load(found->second.skeleton);
}

} // namespace Game
