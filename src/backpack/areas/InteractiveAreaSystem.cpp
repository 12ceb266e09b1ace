/*
 * Keeps the pictures, captions and turntable motion of the interactive areas in step with what the
 * player is doing. The touch events drive the look: the start of a hold and each move repaint
 * every area through Accepts and SetLook, a move then highlights the area under the weapon, and
 * the end of the hold restores the resting look. OnUpdate works independently of that, placing the
 * captions every frame and starting a quarter turn at intervals. The areas are walked as
 * InteractiveAreaGroup, while the camera, unlock flag and selling bonus are read from gameStat.
 */
#include "backpack/areas/InteractiveAreaSystem.h"

#include "backpack/GameStat.h"
#include "backpack/Groups.h"
#include "backpack/SceneAccess.h"
#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/rules/MoneyRules.h"
#include "data/master/ResourcesData.h"
#include "framework/EntityManager.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

void InteractiveAreaSystem::SetupEvents() {
    gameEvent->onFinishedUnlock.Append([this] { ShowAllAreas(true); });
    gameEvent->onWeaponTouchBegin.Append(
        [this](GridWeaponComponent& weapon) { ChangeInteractiveAreaGraphic(weapon); });
    gameEvent->onWeaponTouchEntityMoved.Append([this](GridWeaponComponent& weapon, Tessel::Entity* entity) {
        OnWeaponTouchEntityMoved(weapon, entity);
    });
    gameEvent->onWeaponTouchEnded.Append([this](GridWeaponComponent&) { ResetInteractiveAreaGraphic(); });
    gameEvent->onForceSellTemporaryWeapon.Append([this] { ForceSellTemporaryWeapon(); });
}

// Covers a scene that loads with the unlock phase already over; otherwise the areas stay hidden
// until onFinishedUnlock shows them.
void InteractiveAreaSystem::OnLoaded() {
    ShowAllAreas(gameStat->finishedUnlock);
    ResetInteractiveAreaGraphic();
}

void InteractiveAreaSystem::OnUpdate(float deltaTime) {
    PlaceCaptions();
    counter += deltaTime;
    if (counter < ROTATEAREA_ROTATEINTERVAL) return;
    // Resets to zero instead of subtracting the interval, so the excess is dropped: a turn started
    // at 1.02 seconds is followed by another full second of waiting.
    counter = 0;
    // The turn is a coroutine spread over several frames, so it is handed on through
    // onTweenActivate. Its 0.25 seconds must stay below the one-second interval, or a second turn
    // could start from a half-turned rotation.
    platform::Sequence turn = RotateAreaQuarterTurn();
    gameEvent->onTweenActivate.Raise(turn);
}

void InteractiveAreaSystem::ShowAllAreas(bool shown) {
    entityManager->Foreach<InteractiveAreaGroup>([shown](InteractiveAreaGroup& group) {
        if (group.data1->spriteRenderer != nullptr) group.data1->spriteRenderer->Object().SetActive(shown);
        if (group.data1->caption != nullptr) group.data1->caption->Object().SetActive(shown);
    });
    // Places the captions at once, so that newly shown ones need not wait for the next OnUpdate.
    PlaceCaptions();
}

// The captions sit on the screen over their areas; the areas may turn but stay where they are.
void InteractiveAreaSystem::PlaceCaptions() {
    if (gameStat->mainCamera == nullptr) return;
    entityManager->Foreach<InteractiveAreaGroup>([this](InteractiveAreaGroup& group) {
        platform::TextLabel* caption = group.data1->caption;
        if (caption == nullptr) return;
        const platform::Vec3 screen =
            gameStat->mainCamera->WorldToScreen(group.entity->transform->Position());
        // The depth in screen.z is dropped, because the label needs only a flat screen position.
        caption->GetTransform().SetPosition({screen.x, screen.y, 0});
    });
}

void InteractiveAreaSystem::SetCaption(InteractiveAreaComponent& area, const GridWeaponComponent* hovering) {
    if (area.caption == nullptr) return;
    // Starts again from the resting text each time, so repeated moves over the area cannot append
    // the price twice. With a resting text of "Sell" and a sale price of 5, the result is "Sell
    // +5".
    area.caption->text = area.captionText;
    // What a sale would pay, while the weapon that would be sold is over the area.
    if (hovering != nullptr && area.data && area.data->type == InteractiveAreaType::Sell &&
        hovering->itemStatus != nullptr) {
        area.caption->text +=
            " +" + std::to_string(SalePrice(hovering->itemStatus->price, gameStat->additionalSellingPrice));
    }
}

void InteractiveAreaSystem::SetLook(InteractiveAreaComponent& area, bool active,
                                    const platform::Rgba& color) {
    platform::SpriteRenderer* renderer = area.spriteRenderer;
    if (renderer == nullptr || !area.data) return;
    // The renderer receives a plain pointer, so the area's data must stay alive for as long as the
    // sprite is shown.
    renderer->sprite = active ? area.data->activeSprite.get() : area.data->inactiveSprite.get();
    // Reads the renderer's current block before changing the colour, so its other properties
    // survive the write back. The block is a member that is reused for every area.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(platform::kColorProperty, color);
    renderer->SetPropertyBlock(propertyBlock);
}

// At rest only a temporary slot holding a weapon is lit. During a hold the meaning is reversed:
// Accepts lights the slot when it is free, so this must run when the hold ends.
void InteractiveAreaSystem::ResetInteractiveAreaGraphic() {
    entityManager->Foreach<InteractiveAreaGroup>([this](InteractiveAreaGroup& group) {
        const auto* slot = group.entity->GetComponent<TemporaryComponent>();
        const bool parked = group.data1->data && group.data1->data->type == InteractiveAreaType::Temporary &&
                            slot != nullptr && slot->putWeapon != nullptr;
        SetLook(*group.data1, parked, normalColor);
        SetCaption(*group.data1, nullptr);
    });
}

// Decides both which areas light up and which one may be highlighted. The rotate area takes any
// weapon, even from the shop or during the tutorial; selling and parking need a finished tutorial
// and a weapon that has left the shop state, and parking also needs an empty slot.
bool InteractiveAreaSystem::Accepts(const InteractiveAreaComponent& area,
                                    const GridWeaponComponent& weapon) const {
    if (!area.data) return false;
    const bool bought =
        CurrentTutorialState() == TutorialState::Finish && weapon.putState != WeaponState::Shop;
    switch (area.data->type) {
        case InteractiveAreaType::Rotate:
            return true;
        case InteractiveAreaType::Sell:
            return bought;
        case InteractiveAreaType::Temporary: {
            const auto* slot = area.owner()->GetComponent<TemporaryComponent>();
            return bought && slot != nullptr && slot->putWeapon == nullptr;
        }
    }
    // Reached only when the type holds a value outside the enum.
    return false;
}

void InteractiveAreaSystem::ChangeInteractiveAreaGraphic(const GridWeaponComponent& weapon) {
    entityManager->Foreach<InteractiveAreaGroup>([this, &weapon](InteractiveAreaGroup& group) {
        SetLook(*group.data1, Accepts(*group.data1, weapon), normalColor);
        SetCaption(*group.data1, nullptr);
    });
}

void InteractiveAreaSystem::OnWeaponTouchEntityMoved(const GridWeaponComponent& weapon,
                                                     Tessel::Entity* entity) {
    // Repainting every area first removes the highlight and price left by the previous move. The
    // early returns below therefore leave a plain look when the weapon is over nothing, over
    // another kind of entity or over an area that refuses it.
    ChangeInteractiveAreaGraphic(weapon);
    if (entity == nullptr) return;
    auto* area = entity->GetComponent<InteractiveAreaComponent>();
    if (area == nullptr || !Accepts(*area, weapon)) return;
    SetLook(*area, true, Resources().interactiveColor);
    SetCaption(*area, &weapon);
}

void InteractiveAreaSystem::ForceSellTemporaryWeapon() {
    entityManager->Foreach<InteractiveAreaGroup>([this](InteractiveAreaGroup& group) {
        auto* slot = group.entity->GetComponent<TemporaryComponent>();
        if (slot == nullptr || slot->putWeapon == nullptr) return;
        // The slot keeps its reference: the scene ends right after the departure.
        gameEvent->onWeaponSold.Raise(*slot->putWeapon);
        gameEvent->onRemovedEntity.Raise(*slot->putWeapon->owner());
    });
}

// Finds the rotate area and turns it by 90 degrees over ROTATEANIMATIONTIME, yielding once per
// step. Without a marked rotate area it ends at once; if several exist, the last one walked is
// turned.
platform::Sequence InteractiveAreaSystem::RotateAreaQuarterTurn() {
    RotateAreaComponent* rotateArea = nullptr;
    entityManager->Foreach<InteractiveAreaGroup>([&rotateArea](InteractiveAreaGroup& group) {
        if (group.data1->data && group.data1->data->type == InteractiveAreaType::Rotate) {
            if (auto* marker = group.entity->GetComponent<RotateAreaComponent>()) rotateArea = marker;
        }
    });
    if (rotateArea == nullptr) co_return;
    // Raised before the transform is touched, so listeners still see the angle from which the turn
    // starts.
    gameEvent->onRotateAreaAngleChanged.Raise(*rotateArea);
    platform::Transform& transform = *rotateArea->owner()->transform;
    const platform::Quat start = transform.Rotation();
    // The yaw is multiplied from the left, so it is applied in world space on top of the current
    // rotation.
    const platform::Quat end = YawDegrees(90) * start;
    float t = 0;
    while (t < ROTATEANIMATIONTIME) {
        // The factor 4 is one divided by the 0.25 seconds of the turn and must change together
        // with that constant. At t = 0.125 the factor is 0.5, which is halfway.
        transform.SetRotation(Slerp(start, end, t * 4.0F));
        co_yield nullptr;
        t += TweenSystem::currentFrameTime;
    }
    // The last step in the loop falls short of the end, for example 0.96 of the way at t = 0.24.
    // Setting the end exactly keeps that shortfall from adding up, since the next turn starts from
    // here.
    transform.SetRotation(end);
}

}  // namespace kro::BackPack
