#pragma once

#include "sdk/phone/LineReader.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace sdk {

/// The tester's screen on a desktop: it lists the commands in the log and takes `command<TAB>argument` lines.
class TesterScreen {
public:
    using Sender = std::function<void(std::string_view command, std::string_view argument)>;

    static TesterScreen& Current();
    TesterScreen();

    /// Where lines come from. Nothing is read until the screen is shown and has a command.
    void SetInput(std::optional<LineReader> input) { _input = std::move(input); }

    void Show(std::string_view title, Sender send);
    void AddCommand(const std::string& name, const std::string& description, const std::string& sample);

    /// Takes a line as if the tester had typed it. A screen that is not shown ignores it.
    void Type(std::string_view line);

private:
    void ReadInput();

    Sender _send;
    std::set<std::string, std::less<>> _commands;
    std::optional<LineReader> _input;
};

} // namespace sdk
