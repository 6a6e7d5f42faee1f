#pragma once

#include <string>
#include <string_view>

/// Encodings of bytes, which are held in strings.
namespace sdk {

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// Standard Base64, filled up with "=".
std::string ToBase64(std::string_view bytes);

/// Writes as %XX every byte but letters, digits, "-._~" and those in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = "");

} // namespace sdk
