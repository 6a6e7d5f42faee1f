#pragma once

#include <iosfwd>

namespace tools {

class Driver;

enum class ScriptEnd { Finished, Killed };

/// Runs a script, one command a line, as far as a `kill`; docs/driver.md lists the commands. A failure
/// throws `DriverError`, a line that makes no sense `UsageError`; the message gives the line.
ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& out);

} // namespace tools
