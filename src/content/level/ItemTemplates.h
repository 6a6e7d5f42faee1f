#pragma once

#include "EditorComponents/ItemPrefabsData.h"

namespace content {

/// Every kind of item, each named after its tag. Values, weights and sounds come from "Data/Items".
Game::ItemPrefabsData ItemTemplates();

} // namespace content
