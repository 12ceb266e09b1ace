// A header that breaks the layers twice, for the layer check's own test.
#pragma once

#include <battle/GameMain.h>

#include <vector>

#include "platform/render/Screen.h"
