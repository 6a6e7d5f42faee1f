#include "sdk/phone/LineReader.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace sdk {
namespace {

constexpr std::size_t MaxLineLength = 4096;

/// Asked before `main`, because the first file opened takes the number of a closed standard input.
const bool HasStandardInput = fcntl(STDIN_FILENO, F_GETFD) != -1;

} // namespace

std::optional<LineReader> LineReader::OfStandardInput() {
    return HasStandardInput ? std::optional(LineReader(STDIN_FILENO)) : std::nullopt;
}

std::vector<std::string> LineReader::TakeLines() {
    std::vector<std::string> lines;
    if (!CanRead())
        return lines;
    for (const char c : Read()) {
        if (c != '\n' && _line.size() <= MaxLineLength)
            _line += c;
        if (c != '\n')
            continue;
        if (!_line.empty() && _line.size() <= MaxLineLength)
            lines.push_back(_line);
        _line.clear();
    }
    return lines;
}

bool LineReader::CanRead() const {
    pollfd input{.fd = _descriptor, .events = POLLIN};
    if (_ended || poll(&input, 1, 0) <= 0)
        return false;
    // A background process that reads its terminal is stopped by the system.
    const pid_t foreground = tcgetpgrp(_descriptor);
    return foreground == -1 || foreground == getpgrp();
}

std::string LineReader::Read() {
    std::string bytes(MaxLineLength, '\0');
    const ssize_t count = read(_descriptor, bytes.data(), bytes.size());
    if (count > 0)
        return bytes.substr(0, static_cast<std::size_t>(count));
    _ended = count == 0 || (errno != EINTR && errno != EAGAIN);
    return _ended ? "\n" : ""; // the end of the input ends its last line too
}

} // namespace sdk
