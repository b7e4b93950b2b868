#pragma once

/// What nearly every component needs.

#include "engine/Basics.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Waits.h"
