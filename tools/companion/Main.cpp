// The testers' companion app. With this program on the PATH the game starts it, asks it once, and from then
// on takes tester commands on this device.

#include "sdk/AppInfo.h"
#include "tester/Companion.h"

#include <arpa/inet.h>
#include <cerrno>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include <fmt/core.h>

namespace {

namespace Companion = Kestrune::Companion;

/// It ends by itself, so that a game that never asks leaves nothing running.
constexpr int CallerWaitMs = 30'000;
constexpr int ByteWaitMs = 1'000;
constexpr std::size_t MaxRequestLength = 256;

int Checked(int result) {
    return result >= 0 ? result : throw std::system_error(errno, std::generic_category());
}

bool BecomesReadable(int socket, int milliseconds) {
    pollfd request{.fd = socket, .events = POLLIN};
    return poll(&request, 1, milliseconds) > 0;
}

int Listen() {
    const int listener = Checked(socket(AF_INET, SOCK_STREAM, 0));
    const int yes = 1;
    Checked(setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(Companion::Port), .sin_addr = {inet_addr(Companion::Host)}};
    Checked(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    Checked(listen(listener, 4));
    return listener;
}

std::string ReadLine(int caller) {
    std::string line;
    char c = 0;
    while (line.size() < MaxRequestLength && BecomesReadable(caller, ByteWaitMs) &&
           recv(caller, &c, 1, 0) == 1 && c != '\n')
        line += c;
    return line;
}

/// Whether the caller was the game.
bool Answer(int caller) {
    const bool isGame = ReadLine(caller) == sdk::AppInfo::PackageId;
    const std::string answer = fmt::format("{}\n", isGame ? Companion::Answer : "unknown app");
    send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(caller);
    return isGame;
}

} // namespace

int main() {
    try {
        const int listener = Listen();
        while (BecomesReadable(listener, CallerWaitMs))
            if (Answer(Checked(accept(listener, nullptr, nullptr))))
                return 0;
        fmt::print(stderr, "The game did not ask.\n");
    } catch (const std::system_error& error) {
        fmt::print(stderr, "Cannot answer on {}:{}: {}\n", Companion::Host, Companion::Port, error.what());
    }
    return 1;
}
