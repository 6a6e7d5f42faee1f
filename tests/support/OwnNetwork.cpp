#include "support/OwnNetwork.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/core.h>

namespace support {
namespace {

std::optional<std::string> Failed(const std::string& what) {
    return fmt::format("This test program could not have a network of its own: {}: {}", what,
                       std::strerror(errno));
}

bool Write(const char* file, const std::string& text) {
    std::ofstream stream(file);
    return static_cast<bool>(stream << text << std::flush);
}

/// Maps our ids to themselves there, so that files and the programs that we start see the same user.
std::optional<std::string> EnterOwnUsers() {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return Failed("a user and a network namespace");
    if (!Write("/proc/self/setgroups", "deny") ||
        !Write("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) ||
        !Write("/proc/self/gid_map", fmt::format("{0} {0} 1", group)))
        return Failed("mapping the user and group ids");
    return std::nullopt;
}

std::optional<std::string> DropCapabilities() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capset, &header, none) == 0 ? std::nullopt : Failed("giving up capabilities");
}

std::optional<std::string> BringLoopbackUp() {
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = control >= 0 && ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags |= IFF_UP;
    up = up && ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    const int error = errno;
    close(control);
    errno = error;
    return up ? std::nullopt : Failed("bringing up the loopback");
}

} // namespace

std::optional<std::string> EnterOwnNetwork() {
    const bool privileged = unshare(CLONE_NEWNET) == 0;
    if (!privileged && errno != EPERM)
        return Failed("a network namespace");
    if (!privileged)
        if (std::optional<std::string> failure = EnterOwnUsers())
            return failure;
    if (std::optional<std::string> failure = BringLoopbackUp())
        return failure;
    // What the user namespace granted is more than the tests had outside it.
    return privileged ? std::nullopt : DropCapabilities();
}

std::optional<std::string> PortObstacle(const std::string& host, int port) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {inet_addr(host.c_str())},
                              .sin_zero = {}};
    // As a listener that reuses addresses, so that connections of an earlier test still closing are no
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
    return fmt::format("{}:{} is held by another program: {}", host, port, std::strerror(error));
}

} // namespace support
