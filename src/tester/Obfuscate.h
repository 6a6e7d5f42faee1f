#pragma once

#include <string>
#include <string_view>

namespace Kestrune::Encryption {

/// The bytes in reverse order, in hexadecimal. It hides a key's name from a casual look, no more.
std::string Obfuscate(std::string_view input);

} // namespace Kestrune::Encryption
