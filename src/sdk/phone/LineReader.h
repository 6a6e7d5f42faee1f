#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// Reads lines from a terminal, a pipe or a file without ever waiting, and so without a thread.
class LineReader {
public:
    /// Nothing if the program was started with its standard input closed.
    static std::optional<LineReader> OfStandardInput();

    /// The descriptor stays the caller's.
    explicit LineReader(int descriptor) : _descriptor(descriptor) {}

    /// The lines that were completed since the last call. One of absurd length is dropped.
    std::vector<std::string> TakeLines();

private:
    bool CanRead() const;
    std::string Read();

    int _descriptor;
    std::string _line;
    bool _ended = false;
};

} // namespace sdk
