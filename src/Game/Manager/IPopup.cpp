/*
 * Reduces a run-time type to its bare class name, so a demangled "Game::PopupShop" gives
 * "PopupShop".
 */
#include "Game/Manager/IPopup.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Game {

std::string PopupClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace Game
