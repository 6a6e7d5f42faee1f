/*
 * Finds the program's real folder through Linux's `/proc`, and the assets relative to it.
 */
#include "engine/core/Host.h"

namespace engine {

std::filesystem::path ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultAssetDir() {
    return ProgramDir().parent_path() / "share" / "vantrelo";
}

} // namespace engine
