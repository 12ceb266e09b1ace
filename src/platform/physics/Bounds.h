// Bounds - colliders report their world-space boxes with the engine core's
// shared Bounds type (renderers and cameras use the same one).
#pragma once

#include "platform/core/Bounds.h"
