#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace engine {

/// A whole-number type, whose values a JSON number may not fit.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

/// A JSON value read as a `T`, as `get<T>()` reads it, except that a number that a whole-number `T`
/// cannot hold throws the library's `out_of_range`, as its other reading errors do: converting it would
/// be undefined, and a file or a peer may hold any. A fraction is cut off, as `get` does.
template <class T, class Json>
T JsonAs(const Json& value) {
    if constexpr (WholeNumber<T>) {
        const auto tooLarge = [&value] {
            return Json::out_of_range::create(406, "the number " + value.dump() + " does not fit", &value);
        };
        const auto fits = [&](auto number) {
            if (!std::in_range<T>(number))
                throw tooLarge();
            return static_cast<T>(number);
        };
        if (value.is_number_unsigned())
            return fits(value.template get<std::uint64_t>());
        if (value.is_number_integer())
            return fits(value.template get<std::int64_t>());
        if (value.is_number_float()) {
            // Both ends are powers of two, so exact as doubles; NaN fails both comparisons.
            const double whole = std::trunc(value.template get<double>());
            const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (!(whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < above))
                throw tooLarge();
            return static_cast<T>(whole);
        }
    }
    return value.template get<T>();
}

} // namespace engine
