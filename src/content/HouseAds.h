#pragma once

namespace content {

/// Registers the looks of the house ads: the full-screen commercial, the banner and the rectangle.
void RegisterHouseAds();

} // namespace content
