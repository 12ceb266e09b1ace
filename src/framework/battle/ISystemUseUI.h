// ISystemUseUI - a battle system that receives user-interface canvases from
// the scene's Canvases record when the master system is built.
//
// A system declares the canvas classes it needs, in position order:
//   class CurrencySystem : public AGameSystem, public ISystemUseUI<CurrencyUI> { ... canvas1 ... };
//   class HitpointSystem : public AGameSystem, public ISystemUseUI<DamageTextUI, PlayerHPUI> { ... };
// and the battle scene tells, once per canvas class, which Canvases field holds
// that class exactly, by specialising CanvasField:
//   template <> struct CanvasField<CurrencyUI> { static CurrencyUI* Get(Canvases& c) { return c.currencyUI; }
//   };
// A canvas class without a specialisation does not compile, so a subclass of a
// canvas class is never matched by accident.
#pragma once

#include "framework/battle/fwd.h"

namespace kro::Battle {

template <class T>
struct CanvasField;

template <class... Canvas>
class ISystemUseUI;

template <>
class ISystemUseUI<> {
public:
    virtual ~ISystemUseUI() = default;
    virtual void ReceiveCanvases(Canvases& canvases) = 0;
};

template <class T>
class ISystemUseUI<T> : public ISystemUseUI<> {
public:
    T* canvas1 = nullptr;
    void ReceiveCanvases(Canvases& canvases) override { canvas1 = CanvasField<T>::Get(canvases); }
};

template <class T1, class T2>
class ISystemUseUI<T1, T2> : public ISystemUseUI<> {
public:
    T1* canvas1 = nullptr;
    T2* canvas2 = nullptr;
    void ReceiveCanvases(Canvases& canvases) override {
        canvas1 = CanvasField<T1>::Get(canvases);
        canvas2 = CanvasField<T2>::Get(canvases);
    }
};

}  // namespace kro::Battle
