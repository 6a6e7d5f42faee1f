#pragma once

#include "engine/core/Task.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace sdk {

struct NoSuchFile : std::runtime_error {
    NoSuchFile() : std::runtime_error("There is no such file") {}
};

/// The cloud's files, by path. Requests end on the main loop, on a later frame, and fail with `NoSuchFile` or
/// any other exception.
class IBucket {
public:
    /// The shipped assets, which have a bucket's layout.
    static std::shared_ptr<IBucket> MakeDefault();
    virtual ~IBucket() = default;

    /// Whether all that the cloud services need is there.
    virtual engine::Task<bool> CheckDependencies() { co_return true; }

    /// The file's MD5 digest, in Base64.
    virtual engine::Task<std::string> GetMd5(std::string path) = 0;
    /// A file longer than `maxBytes` is a failure.
    virtual engine::Task<std::string> Download(std::string path, std::size_t maxBytes,
                                               std::stop_token cancel) = 0;
};

/// Chooses this run's bucket: an HTTP(S) address, a folder, "off", or the empty text for the default.
/// Throws `std::invalid_argument` for any other kind of address.
void UseCloud(const std::string& where);

} // namespace sdk
