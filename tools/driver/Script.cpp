/*
 * Runs a script line by line. `Parse` takes the arguments out of a line and returns an action,
 * `RunLine` runs it once no words are left over, and `RunScript` adds the line's number and text
 * to any error. Words and captured arguments are views into the line being read, so an action must
 * run before the next line replaces it.
 */
#include "driver/Script.h"

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/ObjectPath.h"
#include "engine/core/Text.h"

#include <istream>
#include <ostream>

namespace tools {
namespace {

using engine::Trim;

/// The frames of a longer time would not fit in an `int`.
constexpr double MaxSeconds = 3e7;
/// A century: the wall clock must not overflow.
constexpr double MaxClockJump = 3.2e9;

/// The words of a line, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    // Words end at a space or a tab, so a path with a space in it cannot be given.
    std::string_view Word() {
        if (_rest.empty())
            throw UsageError("an argument is missing");
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        _rest = Trim(_rest.substr(word.size()));
        return word;
    }

    template <class T>
    T Number(T min, T max) {
        const std::string_view word = Word();
        const auto number = engine::ParseNumber<T>(word);
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too.
        if (!number || !(*number >= min && *number <= max))
            throw UsageError(fmt::format("{} is not a number from {} to {}", word, min, max));
        return *number;
    }

    double Seconds() { return Number(0.0, MaxSeconds); }
    // A limit may be left out, but one that is there must be a valid number.
    double Limit() { return _rest.empty() ? Driver::DefaultLimit : Seconds(); }
    int Count(int min) { return Number(min, std::numeric_limits<int>::max()); }
    int Times() { return _rest.empty() ? 1 : Count(1); }
    float Pixel() { return Number(-1e6f, 1e6f); }
    // Empties the remainder as it returns it, so that the line counts as used up.
    std::string_view Rest() { return std::exchange(_rest, {}); }
    // A file name may contain spaces. With nothing left, `Word` is called for its error about the
    // missing argument.
    std::string_view File() { return _rest.empty() ? Word() : Rest(); }
    bool AreUsedUp() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

/// What a line asks for. It is read whole first, so that a bad line does nothing.
engine::Action Parse(std::string_view name, Words& words, Driver& driver, std::ostream& out) {
    // The arguments are read while the action is built, so a bad one throws before anything
    // happens.
    if (name == "wait")
        return [&driver, seconds = words.Seconds()] { driver.Wait(seconds); };
    if (name == "until")
        return [&driver, path = words.Word(), limit = words.Limit()] { driver.Until(path, limit); };
    if (name == "until-gone")
        return [&driver, path = words.Word(), limit = words.Limit()] { driver.UntilGone(path, limit); };
    if (name == "tap")
        return [&driver, path = words.Word(), times = words.Times()] { driver.Tap(path, times); };
    if (name == "tap-at")
        return [&driver, x = words.Pixel(), y = words.Pixel()] { driver.TapAt(x, y); };
    if (name == "text")
        return [&driver, &out, path = words.Word()] { out << driver.Text(path) << std::endl; };
    // "expect Title Play again" looks for the text "Play again" at Title; without a text it
    // expects an empty one.
    if (name == "expect")
        return [&driver, path = words.Word(), text = words.Rest()] { driver.Expect(path, text); };
    // Needs no driver, since the tree is read from the current scenes.
    if (name == "tree")
        return [&out] { out << DescribeTree() << std::flush; };
    if (name == "shot")
        return [&driver, file = words.File()] { driver.Shot(file); };
    if (name == "clock")
        return [&driver, seconds = words.Number(-MaxClockJump, MaxClockJump)] { driver.MoveClock(seconds); };
    if (name == "pause-app")
        return [&driver] { driver.PauseApp(); };
    if (name == "resume-app")
        return [&driver] { driver.ResumeApp(); };
    if (name == "monkey")
        return [&driver, taps = words.Count(0)] { RunMonkey(driver, taps); };
    if (name == "levels")
        return [&driver, &out, levels = words.Count(0)] { RunLevels(driver, levels, out); };
    throw UsageError("there is no such command");
}

void RunLine(std::string_view line, Driver& driver, std::ostream& out) {
    Words words(line);
    const engine::Action command = Parse(words.Word(), words, driver, out);
    // Checked before the command runs, so "tap btnPlay 2 3" taps nothing.
    if (!words.AreUsedUp())
        throw UsageError("there are too many arguments");
    command();
}

} // namespace

ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    std::string text;
    // Blank lines and comments count too, so the number matches the one in an editor.
    for (int number = 1; std::getline(script, text); ++number) {
        // A "#" starts a comment anywhere, even within a text to expect. Without one, `find` gives
        // `npos` and the whole line stays.
        const std::string_view line = Trim(std::string_view(text).substr(0, text.find('#')));
        // Handled here because it ends the script rather than acting on the driver; the caller
        // learns of it from the result.
        if (line == "kill")
            return ScriptEnd::Killed;
        const auto located = [&](const std::exception& error) {
            return fmt::format("line {}: {}: {}", number, line, error.what());
        };
        try {
            if (!line.empty())
                RunLine(line, driver, out);
        } catch (const UsageError& error) {
            // Caught before the general case, which would otherwise turn it into a plain
            // `DriverError`.
            throw UsageError(located(error));
        } catch (const std::exception& error) {
            // Every other standard exception, whatever its type, leaves as a `DriverError` with
            // its line.
            throw DriverError(located(error));
        }
    }
    return ScriptEnd::Finished;
}

} // namespace tools
