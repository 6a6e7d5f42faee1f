#pragma once

#include <functional>
#include <string>

namespace levelmaker {

/// Runs `work(0)` ... `work(count - 1)` each in a process of its own, since a game owns its process's
/// engine, `parallel` at a time, and hands each one's line to `done` in the parent as it ends. Throws if
/// a process fails, after `work` has written why to standard error.
void RunInProcesses(std::size_t count, int parallel, const std::function<std::string(std::size_t)>& work,
                    const std::function<void(std::size_t, const std::string&)>& done);

} // namespace levelmaker
