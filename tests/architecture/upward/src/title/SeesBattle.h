// A scene that reaches into another scene, for the layer check's own test.
#pragma once

#include "data/save/SaveData.h"
#include "battle/GameMain.h"
