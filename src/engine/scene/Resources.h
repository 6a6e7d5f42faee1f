#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What ships with the game, by path: files of the asset folder, and templates and other values that
/// the content registers.
namespace engine::Resources {

namespace detail {

void Register(std::string path, std::function<std::any()> make);
const std::any* Find(std::string_view path);

} // namespace detail

/// Registers a copyable value that `make()` builds at first use, replacing any other at that path.
template <std::invocable Make>
void Register(std::string path, Make make) {
    detail::Register(std::move(path), [make] { return std::any(make()); });
}

/// Null if there is no `T` at that path. The value lives as long as the engine.
template <class T>
const T* Find(std::string_view path) {
    return std::any_cast<T>(detail::Find(path));
}

/// For a resource that the game cannot do without.
template <class T>
const T& Load(std::string_view path) {
    if (const T* found = Find<T>(path))
        return *found;
    throw std::runtime_error("Missing resource: " + std::string(path));
}

/// A `std::string` registered at that path, else the asset file `path` + ".json" or ".csv".
std::optional<std::string> Text(std::string_view path);

const std::filesystem::path& AssetDir();

} // namespace engine::Resources
