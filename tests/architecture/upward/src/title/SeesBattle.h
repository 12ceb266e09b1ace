// A scene that reaches into another scene, for the layer check's own test.
#pragma once

#include "battle/GameMain.h"
#include "data/save/SaveData.h"
