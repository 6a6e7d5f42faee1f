/*
 * Compares the names used by sources, data tables, skins and animations with the assets that ship.
 * The fixture gathers strings from the JSON tables, and AssetNames judges which of them name
 * assets. Further tests match sounds with the audio table, figures with the attachments of their
 * skins, and letters with the glyphs of the font. Most checks are EXPECTs inside loops, so one run
 * reports many gaps.
 */
#include "Game/GamePlay/AssetMinerPrefab.h"
#include "Game/Manager/DefaultManagerSpine.h"
#include "Game/Manager/IManagerSound.h"
#include "assets/AssetNames.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using support::AssetNames;
using Json = nlohmann::json;

/// What ships has to hold everything that the code, the templates and the tables name. Each test
/// names what is missing.
class AssetsTest : public support::EngineTest {
protected:
    // The path goes without its ending. A table that is missing or malformed throws, which fails
    // the test.
    static Json Table(std::string_view path) { return Json::parse(Resources::Text(path).value()); }

    /// Every string in a JSON value, keys included.
    static void Strings(const Json& json, std::vector<std::string>& into) {
        if (json.is_string())
            into.push_back(json.get<std::string>());
        // Numbers, booleans and nulls hold no strings, so the recursion ends at them.
        if (!json.is_structured())
            return;
        // For an array, items() gives the indexes as keys, and those are not strings of the table.
        // Hence the test for an object.
        for (const auto& [key, value] : json.items()) {
            if (json.is_object())
                into.push_back(key);
            Strings(value, into);
        }
    }

    /// Every string of every table in "Data".
    static void TableStrings(std::vector<std::string>& into) {
        for (const auto& table : std::filesystem::directory_iterator(Resources::AssetDir() / "Data"))
            if (table.path().extension() == ".json")
                Strings(Table("Data/" + table.path().stem().string()), into);
    }

    // Each test gets a fixture of its own, so the indexes are read anew for each.
    const AssetNames names;
};

TEST_F(AssetsTest, EveryPictureSoundAndFigureThatTheCodeOrATableNamesShips) {
    std::vector<std::string> named = support::LiteralsOfSources("src");
    TableStrings(named);

    std::size_t checked = 0;
    // A text that names no asset gives an empty optional and is not counted.
    for (const std::string& name : named)
        if (const std::optional<bool> ships = names.Ships(name)) {
            EXPECT_TRUE(*ships) << name;
            ++checked;
        }
    // Without a lower bound, a scan that found nothing would pass unnoticed.
    EXPECT_GT(checked, 200u) << "the scan finds the names";
}

TEST_F(AssetsTest, EverySoundHasAClipAndEveryItemsSoundIsOne) {
    const Json audio = Table("Data/AssetsAudio"), items = Table("Data/Items");
    std::set<std::string> listed;
    for (const Json& entry : audio.at("audioData"))
        listed.insert(entry.at("fileName").get<std::string>());
    // The comparison works both ways: every sound has to be listed except Unknown, which must not
    // be.
    for (const AudioFileName sound : EnumValues<AudioFileName>())
        EXPECT_EQ(listed.contains(std::string(NameOf(sound))), sound != AudioFileName::Unknown)
            << NameOf(sound);

    for (const auto& [item, entry] : items.items())
        for (const char* field : {"pickupAudio", "tookAudio"}) {
            // at() throws if an item lacks either field, so an item without a sound has to say
            // Unknown.
            const auto sound = entry.at(field).get<std::string>();
            EXPECT_TRUE(sound == NameOf(AudioFileName::Unknown) || listed.contains(sound))
                << item << " " << sound;
        }
}

/// A figure may go without these; every other attachment that a slot or an animation shows must be there.
constexpr std::array Optional{"back", "hair", "hat", "nose", "brow"};

// Checks the attachments of the slots at rest and then those that each role's animation switches
// to. An attachment may come from the skin itself or from the "default" skin.
void ExpectDressed(const SkeletonData& data, const std::string& skin,
                   const std::vector<std::string_view>& roles) {
    const auto& worn = data.skins.at(skin);
    // If the skeleton has no "default" skin, the skin stands in for it and the second lookup just
    // repeats the first.
    const auto& fallback = data.skins.contains("default") ? data.skins.at("default") : worn;
    const auto expectWorn = [&](const std::string& attachment, std::string_view where) {
        // An empty name means that there is no attachment to look for.
        if (!attachment.empty() && std::ranges::find(Optional, attachment) == Optional.end())
            EXPECT_TRUE(worn.contains(attachment) || fallback.contains(attachment))
                << skin << " has no " << attachment << " for " << where;
    };
    for (const SkeletonData::Slot& slot : data.slots)
        expectWorn(slot.attachment, slot.name);
    for (const std::string_view role : roles) {
        const auto animation = data.animations.find(role);
        // A missing animation leaves this helper at once, before the iterator is used, so the
        // roles after it go unchecked. The calling test goes on with the next figure.
        ASSERT_NE(animation, data.animations.end()) << skin << " cannot " << role;
        for (const SkeletonData::SlotTrack& track : animation->second.slots)
            for (const auto& [time, attachment] : track.attachments)
                expectWorn(attachment, role);
    }
}

TEST_F(AssetsTest, EveryMinerAndTheSellerWearEveryPartOfEveryAnimation) {
    DefaultManagerSpine spine;
    ASSERT_TRUE(spine.Initialize().Result());
    for (const MinerTag miner : EnumValues<MinerTag>()) {
        // GetDataAsset fills in the skin's name, since the miner decides both the skeleton and the
        // skin on it.
        std::string skin;
        const SkeletonData& data = spine.GetDataAsset(miner, skin);
        // The two branches make pointers of different types, so one is converted to the interface
        // by hand to give the expression a common type.
        const std::unique_ptr<IMinerAnimName> roles =
            miner == MinerTag::Classic
                ? std::unique_ptr<IMinerAnimName>(std::make_unique<ClassicMinerAnimName>())
                : std::make_unique<ColorfulMinerAnimName>();
        ExpectDressed(data, skin,
                      {roles->Dig(), roles->Pull(), roles->Strong(), roles->Throw(), roles->Wait(),
                       roles->Ready(), roles->Happy()});
    }
    std::vector<std::string_view> gestures;
    for (const SellerAnimName gesture :
         {SellerAnimName::blink, SellerAnimName::happy, SellerAnimName::sad, SellerAnimName::talk})
        gestures.push_back(spine.GetSellerAnimation(gesture));
    ExpectDressed(SkeletonData::Load("skeletons/seller"), "default", gestures);
}

TEST_F(AssetsTest, EveryLetterOfEveryTextHasAGlyph) {
    // The other layers write only to the log.
    std::vector<std::string> texts = support::LiteralsOfSources("src/Game");
    // These literals are checked whether or not they are ever shown, which errs on the side of
    // asking for too many glyphs.
    std::ranges::move(support::LiteralsOfSources("src/content"), std::back_inserter(texts));
    for (const char* language : {"en", "vi"})
        Strings(Table(fmt::format("MultipleLanguages/{}/data", language)), texts);
    TableStrings(texts);

    std::set<std::string> lacking;
    for (const std::string& text : texts) {
        // Tags are markup and not drawn, so their characters need no glyph.
        const std::string shown = StripTags(text);
        for (std::string_view rest = shown; !rest.empty();) {
            // TakeCodePoint shortens `rest` by one letter, and the difference in size is that
            // letter's length in bytes. A two-byte "é" is thus reported as its first two bytes and
            // not cut in half.
            const std::string_view before = rest;
            const char32_t letter = TakeCodePoint(rest);
            // Characters below the space, such as line breaks, need no glyph.
            if (letter >= U' ' && !HasGlyph(letter))
                lacking.emplace(before.substr(0, before.size() - rest.size()));
        }
    }
    EXPECT_THAT(lacking, testing::IsEmpty());
}

} // namespace
} // namespace Game
