#pragma once

#include "Game/Prelude.h"

namespace content {
using namespace Game;
} // namespace content
