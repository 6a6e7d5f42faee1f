/*
 * Spells the bytes from last to first, so "ab" gives "6261"; the cast keeps high bytes from
 * turning negative.
 */
#include "tester/Obfuscate.h"

#include <ranges>

#include <fmt/format.h>

namespace Kestrune {

std::string Encryption::Obfuscate(std::string_view input) {
    std::string scrambled;
    for (const char byte : input | std::views::reverse)
        scrambled += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return scrambled;
}

} // namespace Kestrune
