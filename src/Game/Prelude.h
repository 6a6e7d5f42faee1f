#pragma once

#include "framework/Prelude.h"

namespace Game {
using namespace engine;
using namespace Kestrune;
} // namespace Game
