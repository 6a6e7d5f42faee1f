/*
 * Keeps registered values by path and makes each at its first lookup; text falls back to files in
 * the asset folder.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Engine.h"
#include "engine/storage/Files.h"

#include <map>

namespace engine::Resources {
namespace {

struct Entry {
    std::function<std::any()> make;
    std::any value;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace

void detail::Register(std::string path, std::function<std::any()> make) {
    // Assigning a whole entry also drops a value made by the old `make`, so the next lookup calls
    // the new one.
    Singleton<Registry>().entries.insert_or_assign(std::move(path), Entry{std::move(make), {}});
}

const std::any* detail::Find(std::string_view path) {
    auto& entries = Singleton<Registry>().entries;
    const auto found = entries.find(path);
    if (found == entries.end())
        return nullptr;
    Entry& entry = found->second;
    // If `make` throws, the value stays empty and the next lookup tries again.
    if (!entry.value.has_value())
        entry.value = entry.make();
    return &entry.value;
}

std::optional<std::string> Text(std::string_view path) {
    if (const auto* registered = Find<std::string>(path))
        return *registered;
    // The order decides where both files exist: ".json" wins.
    for (const char* ending : {".json", ".csv"})
        if (auto text = ReadFile(AssetDir() / (std::string(path) + ending)))
            return text;
    return std::nullopt;
}

const std::filesystem::path& AssetDir() {
    return Engine::Current().GetHost().assetDir;
}

} // namespace engine::Resources
