#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kestrune {

/// The types that every analytics service can be given. Any other fails to compile.
using AnalyticsValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

/// Numbers in their shortest exact form, with a point wherever they have a fraction; a bool as 1 or 0.
std::string ToInvariantText(const AnalyticsValue& value);

/// A map that keeps its keys in the order in which they first came.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    /// Of two entries with one key, the later value counts.
    AnalyticsParameters(std::initializer_list<Entry> entries);

    void Set(std::string key, AnalyticsValue value);
    /// Leaves a value that is there already.
    void TryAdd(std::string key, AnalyticsValue value);

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Kestrune
