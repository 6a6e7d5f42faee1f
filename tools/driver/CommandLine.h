#pragma once

namespace tools {

/// The program vantrelo-drive. Returns 0 if every command held, 1 if one failed and 2 for bad usage.
int RunDriveProgram(int argc, const char* const* argv);

} // namespace tools
