#pragma once

// All that an ordinary component needs: objects, templates, scenes, routines, time, chance and the log.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
