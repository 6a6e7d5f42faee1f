/*
 * Wraps a raw MD5 digest so that it can be written as Base64: 16 bytes become 24 characters.
 */
#pragma once

#include "sdk/Encoding.h"

namespace Kestrune::Encryption {

class HashData {
public:
    explicit HashData(std::string hashBytes) : _hashBytes(std::move(hashBytes)) {}

    std::string ToBase64String() const { return sdk::ToBase64(_hashBytes); }

private:
    std::string _hashBytes;
};

inline HashData HashMd5(std::string_view bytes) {
    return HashData(sdk::Md5(bytes));
}

} // namespace Kestrune::Encryption
