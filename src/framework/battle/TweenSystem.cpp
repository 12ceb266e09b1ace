/*
 * Keeps the activated sequences and steps them on each update. The ready-made sequences count with
 * timeInFrame, so OnUpdate stores it before stepping.
 */
#include "framework/battle/TweenSystem.h"

#include "framework/battle/GameEvent.h"

namespace kro::Battle {

void TweenSystem::SetupEvents() {
    gameEvent->onTweenActivate.Append([this](AGameSystem* tweenPlayer, platform::Sequence& enumerator) {
        TweenAdd(tweenPlayer, enumerator);
    });
}

void TweenSystem::TweenAdd(AGameSystem* tweenPlayer, platform::Sequence& enumerator) {
    enumerators.Add({tweenPlayer, std::move(enumerator)});
}

void TweenSystem::OnUpdate(float deltaTime) {
    timeInFrame = deltaTime;
    enumerators.StepAll();
}

platform::Sequence TweenSystem::WaitTime(float waitTime) {
    float counter = 0;
    // With t = 0.05 and frames of 0.02 the counter reaches 0.06 in the third step, and the fourth
    // ends the sequence.
    while (counter < waitTime) {
        counter += timeInFrame;
        co_yield nullptr;
    }
}

platform::Sequence TweenSystem::Tween(float tweenTime, std::function<void(float)> tweenFunction) {
    float counter = 0;
    // A time of 0 skips the loop, so nothing is divided by zero and only f(1) is called.
    while (counter < tweenTime) {
        tweenFunction(counter / tweenTime);
        counter += timeInFrame;
        co_yield nullptr;
    }
    // The last fraction rarely lands on 1, so the end value is set explicitly.
    tweenFunction(1);
}

platform::Sequence TweenSystem::Delay(float waitTime, std::function<void()> delayedFunction) {
    float counter = 0;
    while (counter < waitTime) {
        counter += timeInFrame;
        co_yield nullptr;
    }
    if (delayedFunction) delayedFunction();
}

}  // namespace kro::Battle
