#pragma once

#include <algorithm>
#include <vector>

namespace bench {

/// Of a list that is not empty.
inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace bench
