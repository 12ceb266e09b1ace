// Content may see every layer: the layer check's own test expects no complaint here.
#pragma once

#include "battle/GameMain.h"
#include "title/TitleMain.h"
