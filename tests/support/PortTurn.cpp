#include "support/PortTurn.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <fmt/core.h>

namespace support {
namespace {

constexpr auto Retry = std::chrono::milliseconds(50);

/// A socket bound to the abstract name, or -1 with `errno` set.
int TakeTurn(const std::string& name) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The leading zero byte makes the name abstract: no file, and free again once no socket holds it.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int turn = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (turn < 0 || bind(turn, reinterpret_cast<const sockaddr*>(&address), size) == 0)
        return turn;
    const int error = errno;
    close(turn);
    errno = error;
    return -1;
}

} // namespace

PortTurn::PortTurn(std::string host, int port, std::chrono::seconds patience)
    : _host(std::move(host)), _port(port) {
    const std::string name = fmt::format("vantrelo-tests {}:{}", _host, _port);
    const auto end = std::chrono::steady_clock::now() + patience;
    while ((_turn = TakeTurn(name)) < 0 && errno == EADDRINUSE && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(Retry);
    if (_turn >= 0)
        return;
    const std::string cause = errno == EADDRINUSE
                                  ? fmt::format("other test runs kept it for over {} s", patience.count())
                                  : std::strerror(errno);
    _missedTurn = fmt::format("{}:{} was not free for this test run: {}", _host, _port, cause);
}

PortTurn::~PortTurn() {
    if (_turn >= 0)
        close(_turn);
}

std::optional<std::string> PortTurn::Obstacle() const {
    if (_missedTurn)
        return _missedTurn;
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(_port)),
                              .sin_addr = {inet_addr(_host.c_str())},
                              .sin_zero = {}};
    // As a listener that reuses addresses, so that connections of an earlier turn still closing are no
    // obstacle.
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      listen(probe, 1) == 0;
    const int error = errno;
    close(probe);
    if (free)
        return std::nullopt;
    return fmt::format("{}:{} is held by another program: {}", _host, _port, std::strerror(error));
}

} // namespace support
