#include "content/Content.h"

#include "content/HouseAds.h"
#include "content/Overlays.h"

namespace content {

void RegisterAll() {
    RegisterOverlays();
    RegisterHouseAds();
}

} // namespace content
