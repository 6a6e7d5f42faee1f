#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace support {

/// A turn at a fixed TCP port on this machine, which test runs from other checkouts, containers or chroots
/// may want at the same time. The turn is an abstract socket named after the port: such names live where
/// the port does, in the network namespace, and the kernel frees one when its holder dies.
class PortTurn {
public:
    /// Waits until no other test run has its turn, or until `patience` has passed.
    PortTurn(std::string host, int port, std::chrono::seconds patience = std::chrono::minutes(5));
    PortTurn(const PortTurn&) = delete;
    PortTurn& operator=(const PortTurn&) = delete;
    ~PortTurn();

    /// Why a program could not listen on the port now (naming it and the cause), or nothing when it can.
    std::optional<std::string> Obstacle() const;

private:
    std::string _host;
    int _port;
    int _turn = -1;
    std::optional<std::string> _missedTurn;
};

} // namespace support
