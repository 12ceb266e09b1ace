// Stand-ins for the records the scenes define themselves (each scene's
// GameStat, the battle's Canvases and the canvas classes it hands out). The
// framework only passes them around; the framework tests need a definition
// to make one. Not linked with the scene libraries.
#pragma once

#include "framework/battle/ISystemUseUI.h"

namespace kro::BackPack {
class GameStat {
public:
    int marker = 0;
};
}  // namespace kro::BackPack

namespace kro::Battle {
class GameStat {
public:
    int marker = 0;
};

struct HudCanvas {
    int id = 0;
};
struct ResultCanvas {
    int id = 0;
};
struct FancyHudCanvas : HudCanvas {};

class Canvases {
public:
    HudCanvas* hud = nullptr;
    ResultCanvas* result = nullptr;
    FancyHudCanvas* fancyHud = nullptr;
};

template <>
struct CanvasField<HudCanvas> {
    static HudCanvas* Get(Canvases& canvases) { return canvases.hud; }
};
template <>
struct CanvasField<ResultCanvas> {
    static ResultCanvas* Get(Canvases& canvases) { return canvases.result; }
};
}  // namespace kro::Battle
