/*
 * Checks the binary save format from both sides: files from another implementation must decode to
 * known values, and records written here must read back the same. Hand-built byte streams then
 * probe lengths, references and nesting. Two kinds of refusal are kept apart: `FormatError` for
 * bytes that are no proper record, `std::out_of_range` for a readable record with an unusable
 * value.
 */
#include "Game/Manager/Saves/Records.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "engine/storage/Files.h"
#include "engine/storage/nrbf/Document.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using nlohmann::json;
using nrbf::FormatError;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

/// The folders under tests/data/saves were written by another implementation of the format.
std::string Foreign(std::string_view folder, std::string_view key) {
    return ReadFile(support::TestData(fmt::format("saves/{}/{}data.bin", folder, key))).value();
}

template <class Record>
Record Decode(std::string_view bytes) {
    // Fields start from the record's defaults, and whatever `FromBinary` throws passes through to
    // the test.
    Record record;
    FromBinary(bytes, record);
    return record;
}

// Copies the bytes in the host's order, which matches the format's little-endian integers on a
// little-endian machine.
std::string Int32(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Stream(const std::string& records) {
    // The header is a zero byte and four integers, 17 bytes, and 0x0b ends the stream. The `s`
    // suffix matters: without it, "\0" would convert to an empty string and the first byte would
    // be missing.
    return "\0"s + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + records + "\x0b";
}

/// A `TrackingData` whose list claims `size` entries of the string array `items`.
std::string TrackingStream(std::int32_t size, const std::string& items) {
    // The expected tail of a fresh record: a reference to array 4, size 0, version 0, the empty
    // string array 4 itself and the end byte. It is cut off and replaced below, so a changed
    // layout has to be caught by the check on `fresh`.
    const std::string emptyList = Int32(4) + Int32(0) + Int32(0) + "\x11" + Int32(4) + Int32(0) + "\x0b";
    const std::string fresh = ToBinary(TrackingData());
    EXPECT_TRUE(fresh.ends_with(emptyList));
    // `items` begins with the array's own length, which lets a caller make it disagree with
    // `size`.
    return fresh.substr(0, fresh.size() - emptyList.size()) + Int32(4) + Int32(size) + Int32(0) + "\x11" +
           Int32(4) + items + "\x0b";
}

TEST(SaveFormat, ReadsAVeteransFiles) {
    EXPECT_EQ(json(Decode<PersistentGameData>(Foreign("veteran", "kDBM-pd"))), json::parse(R"({
        "session": 225, "highestLevel": 17, "highestScore": 104061, "totalLevelPlayed": 390, "isRated": false,
        "removeAds": true, "gold": 3458, "ruby": 92, "spinTicket": 3, "dynamite": 5, "strengthBooster": false,
        "stoneRockBooster": false, "diamondBooster": false, "goldBooster": true, "luckyClover": false,
        "selectingMiner": 17, "hourlyGiftIndex": 0, "skin": [0, 2, 13, 14, 17], "trialSkin": [24],
        "allowToSkipInterstitial": 1, "firstLoginEpoch": 1700101266})"));
    EXPECT_EQ(json(Decode<LevelPlayData>(Foreign("veteran", "kDBM-lv"))), json::parse(R"({
        "_levelDifficult": -1, "pauseTime": false, "levelIndex": 7, "mapIndex": 7, "mapTag": "b", "time": 12.5,
        "baseMoney": 8248, "collectedMoney": 0, "reviveRubyCost": 2, "boosterStrongPurchaseCount": 0,
        "itemsBoughtInMarket": [3, 6], "levelGoldValue": 0})"));
    EXPECT_THAT(Decode<TrackingData>(Foreign("veteran", "kDBM-tk")).trackedEvents,
                ElementsAre("conversion_visit_shop", "conversion_play_1_times", "conversion_buy_gold"));
    // The ends are seconds since the epoch. Against the profile's `firstLoginEpoch` they lie
    // 86,400 s and 259,200 s later, that is one day and three.
    EXPECT_THAT(
        Decode<CountdownData>(Foreign("veteran", "kDTM")).Data,
        ElementsAre(testing::Pair("GoldMember", 1700187666), testing::Pair("OfferPack1", 1700360466)));
    EXPECT_EQ(Decode<SoundData>(Foreign("veteran", "kAAM")), (SoundData{.av = 1, .mv = 0}));
}

TEST(SaveFormat, ReadsSharedObjectsSpareCapacityAndNullsFromAnotherModule) {
    EXPECT_THAT(Decode<TrackingData>(Foreign("awkward", "kDBM-tk")).trackedEvents,
                ElementsAre("twice", "Tiếng Việt ⛏", "twice", std::string(300, 'x'), ""));
    const auto profile = Decode<PersistentGameData>(Foreign("awkward", "kDBM-pd"));
    EXPECT_THAT(profile.skin, ElementsAre(MinerTag(3), MinerTag(24)));
    // Both lists must be filled, even where the file stores one object and refers to it twice.
    EXPECT_EQ(profile.trialSkin, profile.skin);
    EXPECT_THAT(Decode<LevelPlayData>(Foreign("awkward", "kDBM-lv")).itemsBoughtInMarket, IsEmpty());
    EXPECT_THAT(Decode<CountdownData>(Foreign("awkward", "kDTM")).Data, IsEmpty());
}

TEST(SaveFormat, WritesFreshRecordsByteForByteAsAnotherImplementationDoes) {
    EXPECT_EQ(ToBinary(LevelPlayData()), Foreign("fresh", "kDBM-lv"));
    EXPECT_EQ(ToBinary(TrackingData()), Foreign("fresh", "kDBM-tk"));
    EXPECT_EQ(ToBinary(CountdownData()), Foreign("fresh", "kDTM"));
    EXPECT_EQ(ToBinary(SoundData()), Foreign("fresh", "kAAM"));
    EXPECT_EQ(ToBinary(LanguageData()), Foreign("fresh", "kLLM"));
    // Its two empty lists share one array there, which ours do not.
    EXPECT_EQ(Decode<PersistentGameData>(Foreign("fresh", "kDBM-pd")), PersistentGameData());
}

TEST(SaveFormat, EveryFieldSurvivesBothForms) {
    // `Record` is deduced from the argument, so a single lambda takes each type through the binary
    // form and through JSON.
    const auto check = []<class Record>(const Record& record) {
        EXPECT_EQ(Decode<Record>(ToBinary(record)), record);
        EXPECT_EQ(json(record).get<Record>(), record);
    };
    check(Decode<PersistentGameData>(Foreign("veteran", "kDBM-pd")));
    check(Decode<LevelPlayData>(Foreign("veteran", "kDBM-lv")));
    check(LevelPlayData());
    // Text lengths are stored 7 bits to a byte: 128 is the first that needs two bytes, and 70,000
    // needs three.
    check(TrackingData{{"", "Tiếng Việt", std::string(128, 'x'), std::string(70'000, 'y')}});
    // Five billion does not fit in 32 bits, so it shows that the ends are kept in 64.
    check(CountdownData{{{"a", -1}, {"b", 5'000'000'000}, {"c", 0}}});
}

TEST(SaveFormat, RefusesAnotherRecordAndAFileCutAnywhere) {
    const std::string bytes = Foreign("veteran", "kDBM-pd");
    EXPECT_THROW(Decode<LevelPlayData>(bytes), FormatError);
    // Tries every shorter prefix, from the empty file to one that lacks just the closing byte.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Decode<PersistentGameData>(bytes.substr(0, size)), FormatError) << size;
}

TEST(SaveFormat, HostileLengthsAndDepthsCostNothing) {
    constexpr std::int32_t Huge = std::numeric_limits<std::int32_t>::max();
    std::string nested;
    std::string texts;
    for (int id = 1; id < 100'000; ++id) {
        // Each array has one element, the next array, so a reader that recursed freely would go
        // about 100,000 calls deep.
        nested += "\x10" + Int32(id) + Int32(1);
        texts += "\x06" + Int32(id) + '\0';
    }
    // Several entries promise far more than they hold. The first text's length has five groups of
    // 7 set bits, 2^35 - 1 or about 34 billion bytes, with none following. The reader must answer
    // with `FormatError` before it allocates or loops by such a number.
    const std::map<std::string, std::string> streams{
        {"a text of 32 GB", "\x06" + Int32(1) + "\xff\xff\xff\xff\x7f"},
        {"an array that is not there", "\x0f" + Int32(1) + Int32(Huge) + "\x09"},
        {"a negative length", "\x11" + Int32(1) + Int32(-1)},
        {"more nulls than elements", "\x11" + Int32(1) + Int32(2) + "\x0e" + Int32(Huge)},
        {"endless members", "\x04" + Int32(1) + "\x01X" + Int32(Huge)},
        {"a class that is its own declaration", "\x01" + Int32(1) + Int32(1)},
        {"deep nesting", nested},
        {"a hundred thousand texts", texts},
        {"a million values", "\x0f" + Int32(1) + Int32(1'000'000) + "\x01" + std::string(1'000'000, '\1')},
    };
    for (const auto& [what, records] : streams)
        EXPECT_THROW(nrbf::Document(Stream(records)), FormatError) << what;

    // Nine bytes of `items` stand for 2,147,483,647 nulls. This is accepted, but as an empty list
    // and not as that many entries.
    EXPECT_THAT(Decode<TrackingData>(TrackingStream(Huge, Int32(Huge) + "\x0e" + Int32(Huge))).trackedEvents,
                IsEmpty());
    EXPECT_THROW(Decode<TrackingData>(TrackingStream(2, Int32(1) + "\x0a")), FormatError)
        << "size over capacity";
    // The array's single element refers to id 4, the array itself.
    EXPECT_THROW(Decode<TrackingData>(TrackingStream(1, Int32(1) + "\x09" + Int32(4))), FormatError)
        << "a cycle";

    // The length bytes 80 80 40 give 64 * 16,384 = 1,048,576, the size of the text. It is stored
    // once and then referred to in 5 bytes a time, so a stream of about 1.3 MB would unfold to
    // 50,000 copies of 1 MiB.
    std::string copies = Int32(50'000) + "\x06" + Int32(5) + "\x80\x80\x40" + std::string(1 << 20, 'x');
    for (int i = 1; i < 50'000; ++i)
        copies += "\x09" + Int32(5);
    EXPECT_THROW(Decode<TrackingData>(TrackingStream(50'000, copies)), FormatError) << "50 GB of copies";
}

TEST(SaveFormat, RefusesValuesThatCouldNotBePlayedWith) {
    // The type comes from the member pointer alone; `type_identity_t` keeps the value out of
    // deduction, so braces and plain numbers convert to the field's type.
    const auto refuses = []<class Record, class T>(T Record::* field, std::type_identity_t<T> value) {
        Record record;
        record.*field = value;
        try {
            Decode<Record>(ToBinary(record));
        } catch (const std::out_of_range&) {
            // Only a refused value counts here. A `FormatError` would mean that the stream itself
            // was not understood.
            return true;
        }
        return false;
    };
    EXPECT_TRUE(refuses(&LevelPlayData::levelIndex, 0));
    EXPECT_TRUE(refuses(&LevelPlayData::levelIndex, 800'000)) << "its goal overflows";
    EXPECT_TRUE(refuses(&LevelPlayData::time, NAN));
    EXPECT_TRUE(refuses(&LevelPlayData::baseMoney, INT_MAX));
    EXPECT_TRUE(refuses(&LevelPlayData::reviveRubyCost, -1));
    EXPECT_TRUE(refuses(&LevelPlayData::itemsBoughtInMarket, {MarketBoosterTag(8)}));
    // One past the last tag, 24, which the veteran's file holds as a valid loan.
    EXPECT_TRUE(refuses(&PersistentGameData::selectingMiner, MinerTag(25)));
    EXPECT_TRUE(refuses(&PersistentGameData::trialSkin, {MinerTag(-1)}));
    EXPECT_TRUE(refuses(&CountdownData::Data, {{"GoldMember", INT64_MAX}}));
    EXPECT_TRUE(refuses(&SoundData::mv, INFINITY));

    EXPECT_FALSE(refuses(&LevelPlayData::time, -0.02f)) << "as at the end of every level";
    EXPECT_FALSE(refuses(&LevelPlayData::mapIndex, 11)) << "it is drawn anew";
    EXPECT_FALSE(refuses(&PersistentGameData::gold, INT_MAX));
}

TEST(LevelPlayData, DifficultyRisesAtEveryFifthLevelAndHoldsInBetween) {
    LevelPlayData run;
    run.Clear();
    // One run climbs in rising order, so a level between two fives is asked about after the five
    // before it. From 15 on the result is a fifth of the last multiple of five, 15 / 5 = 3 and 55
    // / 5 = 11, and it stays at 11 where 90 / 5 would give 18.
    for (const auto [level, difficulty] :
         {std::pair{10, -1}, {14, -1}, {15, 3}, {19, 3}, {55, 11}, {57, 11}, {90, 11}}) {
        run.levelIndex = level;
        EXPECT_EQ(run.LevelDifficult(), difficulty) << level;
    }
}

} // namespace
} // namespace Game
