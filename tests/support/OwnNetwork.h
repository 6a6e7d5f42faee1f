#pragma once

#include <optional>
#include <string>

namespace support {

/// Moves this process into a network of its own, whose only interface is a loopback that is up. No other
/// program on the machine can reach or hold an address there, be it a game that someone plays beside the
/// tests or a test run from another checkout; the threads and programs that the process starts later are
/// in it too. It must be called before the process starts a thread. A user who may not make a network
/// makes it in a user namespace of its own, with the same user and group ids and no added capability.
/// Gives why it could not, or nothing.
std::optional<std::string> EnterOwnNetwork();

/// Why a program could not listen on the TCP port now (naming it and the cause), or nothing when it can.
std::optional<std::string> PortObstacle(const std::string& host, int port);

} // namespace support
