/*
 * Reads and writes a material's named numbers by searching a plain list from the front. A name
 * that was never set reads as 0, and setting it appends a new pair.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

auto Named(std::string_view name) {
    return [name](const auto& parameter) { return parameter.first == name; };
}

} // namespace

float Material::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find_if(parameters, Named(name));
    return found == parameters.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto found = std::ranges::find_if(parameters, Named(name)); found != parameters.end())
        found->second = value;
    else
        parameters.emplace_back(name, value);
}

} // namespace engine
