/*
 * Turns bytes held in strings into a digest or into plain ASCII text. The functions share no state
 * and take any byte, zero included, since they go by length.
 */
#include "sdk/Encoding.h"

#include <cstdint>

#include <fmt/format.h>
#include <md5.h>

namespace sdk {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

} // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    MD5Final(reinterpret_cast<std::uint8_t*>(digest.data()), &context);
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        // Up to three bytes fill these 24 bits from the top, and n bytes give n + 1 digits: the
        // single byte "M" (77) gives 19 and 16, so "TQ==".
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            bits |= std::uint32_t{static_cast<unsigned char>(group[i])} << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? Base64Digits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps a byte above 127 from turning negative: 0xC3 becomes %C3.
        if (Unreserved.find(c) != Unreserved.npos || kept.find(c) != kept.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace sdk
