/*
 * Reads the same arbitrary bytes as each of six save records in turn. A format error or an
 * out-of-range value counts as a refusal and ends that attempt.
 */
#include "Game/Manager/Saves/Records.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "engine/storage/nrbf/Format.h"

#include <cstdlib>

namespace {

/// Any bytes are either refused, or give a record that survives being written and read again.
template <class Record>
void ReadAs(std::string_view bytes) {
    Record record;
    try {
        FromBinary(bytes, record);
    } catch (const engine::nrbf::FormatError&) {
        return;
    } catch (const std::out_of_range&) {
        return;
    }

    Record again;
    // Outside the try block, because bytes that the program has written itself must be readable;
    // an exception here is a finding.
    FromBinary(ToBinary(record), again);
    if (again != record)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<Game::PersistentGameData>(bytes);
    ReadAs<Game::LevelPlayData>(bytes);
    ReadAs<Game::TrackingData>(bytes);
    ReadAs<Game::CountdownData>(bytes);
    ReadAs<Game::SoundData>(bytes);
    ReadAs<Game::LanguageData>(bytes);
    return 0;
}
