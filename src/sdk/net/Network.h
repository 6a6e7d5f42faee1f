#pragma once

#include "engine/core/Task.h"

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

/// Exchanges that run off the main loop and end on it. Each fails with `std::runtime_error` if the peer
/// cannot be reached or oversteps a limit, and none delays quitting.
namespace sdk::Network {

struct Limits {
    /// For the whole exchange, from the name look-up to the last byte.
    std::chrono::milliseconds time;
    std::size_t bytes;
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

/// Over HTTP or HTTPS, with certificates checked.
engine::Task<HttpResponse> HttpGet(std::string url, Limits limits, std::stop_token cancel = {});

/// Sends one line over TCP, and ends with the line that comes back. A peer that does not listen yet
/// is tried again until the time is up: it may have only just been started.
engine::Task<std::string> ExchangeLine(const std::string& host, int port, std::string line, Limits limits);

} // namespace sdk::Network
