#include "framework/IDataManager.h"

#include "engine/storage/Preferences.h"

namespace Kestrune {

void JsonDataManager::Read(std::string_view key, const Decoder& decode) {
    if (const std::string text = Preferences::Current().GetString(key); !text.empty())
        decode(text);
}

bool JsonDataManager::Write(std::string_view key, std::string_view bytes) {
    Preferences::Current().SetString(std::string(key), std::string(bytes));
    return true;
}

} // namespace Kestrune
