/*
 * Holds the miners' names in a singleton, read from a JSON table and looked up by the tag's
 * number.
 */
#include "Game/Configs/MinerNames.h"

#include "Game/Configs/JsonResource.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

struct MinerNames {
    MinerNames() {
        const nlohmann::json table = LoadJsonResource("Data/MinerNames");
        // A tag without an entry makes `at` throw, so a new miner needs a name in the table too.
        for (const MinerTag tag : EnumValues<MinerTag>())
            byTag.push_back(table.at(NameOf(tag)));
    }

    std::vector<std::string> byTag;
};

} // namespace

const std::string& MinerName(MinerTag tag) {
    return Singleton<MinerNames>().byTag.at(static_cast<std::size_t>(tag));
}

} // namespace Game
