/*
 * Collects the string literals of the project's sources and decides which of them name an asset
 * and whether that asset ships. LiteralsOfSources scans the code with a small tokenizer, while
 * AssetNames loads the sprite names from the baked indexes once, on construction. Ships then sorts
 * a text by its first part: sounds and skeletons are looked up as files, anything else among the
 * loaded sprites.
 */
#include "assets/AssetNames.h"

#include "engine/render/Atlases.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace support {
namespace {

namespace fs = std::filesystem;

// Escapes the name first and then looks for placeholders in their escaped form, so "walk-{}"
// becomes "walk-\{\}" and then "walk-[A-Za-z0-9-]+". In the other order the escaping would spoil
// the inserted class. A placeholder matches at least one character and never a "/", so it stays
// within one part.
std::regex PatternOf(std::string_view name) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])"), placeholder(R"(\\\{[0-9]*\\\})");
    const std::string escaped = std::regex_replace(std::string(name), special, R"(\$&)");
    return std::regex(std::regex_replace(escaped, placeholder, "[A-Za-z0-9-]+"));
}

// For "ui/kit/box", a count of 1 gives "ui" and 2 gives "ui/kit". A name with fewer slashes comes
// back whole, since substr accepts npos as a length.
std::string_view FirstParts(std::string_view name, int count) {
    std::size_t end = 0;
    while (count-- > 0 && end != std::string_view::npos)
        end = name.find('/', end + 1);
    return name.substr(0, end);
}

/// Where a literal or comment that starts at `at` ends, and the text of a string literal.
std::size_t SkipToken(std::string_view code, std::size_t at, std::vector<std::string>& into) {
    // The result is the index of the token's last character, because the loop in TakeLiterals
    // steps one further. It is `at` itself if no token starts here, and npos ends the scan.
    const std::string_view rest = code.substr(at);
    // An apostrophe after a digit or letter, as in 1'000, separates digits and opens no character
    // literal.
    const bool afterWord =
        at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_');
    if (rest.starts_with("//"))
        return code.find('\n', at);
    if (rest.starts_with("/*")) {
        const std::size_t end = code.find("*/", at);
        return end == std::string_view::npos ? end : end + 1;
    }
    if (rest.starts_with("R\"") && !afterWord) {
        const std::size_t open = code.find('(', at);
        // The closer repeats the delimiter between the quote and the parenthesis: a literal that
        // opens with R"x( ends at )x" and may hold plain quotes before that.
        const std::string close = ")" + std::string(code.substr(at + 2, open - at - 2)) + "\"";
        const std::size_t end = code.find(close, open);
        into.emplace_back(code.substr(open + 1, end - open - 1));
        return end + close.size() - 1;
    }
    // The search starts behind the quoted character, or behind the backslash and the character it
    // escapes, so that '\'' does not end too early. Skipping these literals also keeps '"' from
    // opening a string.
    if (rest.starts_with('\'') && !afterWord)
        return code.find('\'', at + (rest.substr(1).starts_with('\\') ? 3 : 2));
    if (rest.starts_with('"')) {
        std::size_t end = at + 1;
        // A backslash takes the next character along, so an escaped quote does not end the string.
        // The text is kept as written, with its escapes undecoded.
        while (end < code.size() && code[end] != '"')
            end += code[end] == '\\' ? 2 : 1;
        into.emplace_back(code.substr(at + 1, end - at - 1));
        return end;
    }
    return at;
}

/// The texts of the string literals of C++ code, leaving out comments and characters.
void TakeLiterals(std::string_view code, std::vector<std::string>& into) {
    for (std::size_t at = 0; at < code.size(); ++at)
        if ((at = SkipToken(code, at, into)) == std::string_view::npos)
            return;
}

} // namespace

std::vector<std::string> LiteralsOfSources(std::string_view folder) {
    std::vector<std::string> literals;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VANTRELO_SOURCE_DIR) / folder)) {
        const std::string ending = entry.path().extension().string();
        if (ending == ".cpp" || ending == ".h")
            TakeLiterals(engine::ReadFile(entry.path()).value(), literals);
    }
    return literals;
}

AssetNames::AssetNames() {
    const fs::path folder = engine::Resources::AssetDir() / "atlases";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".sprites")
            continue;
        // The atlas is named by its path below the folder without the ending, so subfolders stay
        // part of the name.
        const std::string atlas = fs::relative(entry.path(), folder).replace_extension().string();
        const std::string index = engine::Atlases::Read(atlas, ".sprites").value();
        engine::baked::Reader reader(index);
        // The reader hands out the index from front to back, so the size has to be taken before
        // the list, though it is not used here.
        reader.Take<engine::baked::Size>();
        for (const engine::baked::Sprite& sprite : reader.TakeList<engine::baked::Sprite>())
            _sprites.emplace(sprite.name.data());
    }
    // "ui/kit/box" leaves the prefix "ui", but "world/a/b" leaves "world/a", which lets Ships
    // recognise names written without "world/".
    for (const std::string& sprite : _sprites)
        _prefixes.emplace(FirstParts(sprite, sprite.starts_with("world/") ? 2 : 1));
}

std::optional<bool> AssetNames::Ships(std::string_view name) const {
    // At least one slash, and lower-case letters, digits and hyphens only, with placeholders just
    // after the first slash. Include paths with a dot or a capital therefore name no asset.
    static const std::regex shape(R"([a-z][a-z0-9-]*(/[a-z0-9{}-]+)+)");
    if (!std::regex_match(name.begin(), name.end(), shape))
        return std::nullopt;
    const std::string_view folder = FirstParts(name, 1);
    // The shape guarantees a slash after the folder, so the offset stays within the name.
    const std::string_view rest = name.substr(folder.size() + 1);
    if (folder == "audio")
        return AnyFile("audio", rest, ".ogg");
    if (folder == "skeletons")
        return AnyFile("skeletons", rest, ".json");
    if (_prefixes.contains(folder))
        return AnySprite(name);
    // A name "a/b" is looked up as "world/a/b" if some sprite starts with "world/a/".
    const std::string inWorld = "world/" + std::string(name);
    if (_prefixes.contains(FirstParts(inWorld, 2)))
        return AnySprite(inWorld);
    return std::nullopt;
}

bool AssetNames::AnySprite(std::string_view pattern) const {
    // The set is sorted, so all names that start with the pattern follow one another from
    // lower_bound on. The size is compared first, which keeps the index in range, and the next
    // character must end a word: "shop/packs/gold" does not accept "shop/packs/golden".
    if (pattern.find('{') == std::string_view::npos) {
        // Or the start of names that the code completes: "shop/packs/gold" for "shop/packs/gold-2".
        for (auto next = _sprites.lower_bound(pattern); next != _sprites.end() && next->starts_with(pattern);
             ++next)
            if (next->size() == pattern.size() || (*next)[pattern.size()] == '-' ||
                (*next)[pattern.size()] == '/')
                return true;
        return false;
    }
    // With a placeholder the whole sprite name has to match, so here the code cannot leave an
    // ending off.
    const std::regex matching = PatternOf(pattern);
    return std::ranges::any_of(_sprites,
                               [&](const std::string& sprite) { return std::regex_match(sprite, matching); });
}

bool AssetNames::AnyFile(std::string_view folder, std::string_view pattern, std::string_view ending) {
    // The ending is added before the escaping, so its dot matches only a dot.
    const std::regex matching = PatternOf(std::string(pattern) + std::string(ending));
    const fs::path where = engine::Resources::AssetDir() / folder;
    // Iterating over a missing folder would throw, so it is tested first and counts as holding no
    // match. Subfolders are not searched.
    return fs::is_directory(where) &&
           std::ranges::any_of(fs::directory_iterator(where), [&](const auto& entry) {
               return std::regex_match(entry.path().filename().string(), matching);
           });
}

} // namespace support
