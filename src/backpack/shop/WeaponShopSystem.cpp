/*
 * Fills the shop slots, keeps their panels and prices current, and runs the reroll slide.
 * SetupEvents subscribes to the game events; OnLoaded then prepares the draw totals, fills the
 * slots and places the panels. A reroll queues slides in weaponMovementIEs for the outgoing and
 * incoming weapons, and one driver sequence steps them together before play is allowed again. A
 * slot's gridWeaponComponent is the shared state: null means empty, and a weapon being dragged
 * stays in its slot until it is put on the grid.
 */
#include "backpack/shop/WeaponShopSystem.h"

#include <algorithm>

#include "backpack/GameStat.h"
#include "backpack/SceneAccess.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/shop/ShopContentUI.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "data/master/ResourcesData.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

void WeaponShopSystem::SetupEvents() {
    gameEvent->onWeaponTouchBegin.Append([this](GridWeaponComponent& weapon) { OnWeaponTouchBegin(weapon); });
    gameEvent->onWeaponReverseShopPosition.Append(
        [this](GridWeaponComponent& weapon) { OnWeaponReverseShopPosition(weapon); });
    gameEvent->onWeaponPutGridTile.Append(
        [this](GridWeaponComponent& weapon) { OnWeaponPutGridTile(weapon); });
    // A change of money can alter both what is affordable and whether a reroll can be paid, so
    // both are refreshed.
    gameEvent->onFluctuateMoney.Append([this] {
        UpdateShowCase();
        UpdateRerollPrice(true);
    });
    gameEvent->onFinishedUnlock.Append([this] { OnFinishedUnlock(); });
}

void WeaponShopSystem::OnLoaded() {
    // The price level starts at the current floor, so later floors begin further along the price
    // table.
    currentRerollLevel = Save().mainGame.currentFloor;
    GamePlayUI& ui = *gameStat->gamePlayUI;
    ui.ShowRerollButton(gameStat->finishedUnlock);
    ui.rerollButton->onClick.AddListener([this] { Reroll(); });
    UpdateRerollPrice(true);
    // Scaled in place, so this must run only once per loaded system; a second pass would multiply
    // the offset again.
    uiOffset.y *= platform::ExpandScale();
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        slot.shopContentUI->onButtonDown = [this](ShopContentUI& panel) { OnPriceTagPressed(panel); };
    }

    // The totals are taken whatever the tutorial state, so that rerolls after a
    // shop tutorial finished during this visit draw from the real lottery.
    isRandom = gameStat->weaponLottery.empty();
    totalWeight = SumWeights(gameStat->weaponLottery);
    if (CurrentTutorialState() != TutorialState::Finish) {
        tutorialLottery = BuildTutorialLottery(gameStat->tutorialShopWeaponID, Resources().itemStatuses());
    }

    // The slots must be filled before the steps below, because placing panels and updating
    // affordability both skip slots without a weapon.
    SetupWeaponShop(true);
    SetActiveWeaponLockIcon(!gameStat->finishedUnlock);
    PlacePricePanels();
    AlignRerollButton();
    UpdateShowCase();
}

void WeaponShopSystem::SetupWeaponShop(bool isInitial) {
    auto& slots = gameStat->weaponShopComponent->weaponShopCases;
    for (std::size_t a = 0; a < slots.size(); ++a) {
        if (FillSlot(a, isInitial)) continue;
        // Nothing could be offered: the slot stays empty until the next reroll.
        slots[a].gridWeaponComponent = nullptr;
        slots[a].shopContentUI->Show(false);
    }
}

// Chooses the source on every call: tutorial offers until the tutorial is finished, then any item
// when the floor has no lottery, otherwise the weighted lottery. A tutorial that ends during the
// visit therefore changes the next reroll.
bool WeaponShopSystem::FillSlot(std::size_t slotIndex, bool isInitial) {
    WeaponShowCase& slot = gameStat->weaponShopComponent->weaponShopCases[slotIndex];
    if (CurrentTutorialState() != TutorialState::Finish) {
        if (tutorialLottery.empty()) return false;
        // Slots beyond the list repeat its last offer: with 2 offers, slots 0, 1 and 2 get offers
        // 0, 1 and 1.
        return SpawnShowCaseWeapon(tutorialLottery[std::min(slotIndex, tutorialLottery.size() - 1)], slot,
                                   isInitial);
    }
    if (isRandom) {
        const auto items = Resources().itemStatuses();
        const int count = static_cast<int>(items.size());
        // Starts at a random item and walks round the whole list until one spawns. With 5 items
        // and start 3 the order is 3, 4, 0, 1, 2, so no item is tried twice.
        const int start = platform::Random::Range(0, count);
        for (int k = 0; k < count; ++k) {
            if (SpawnShowCaseWeapon(items[static_cast<std::size_t>((start + k) % count)], slot, isInitial))
                return true;
        }
        return false;
    }
    const auto& lottery = gameStat->weaponLottery;
    const int count = static_cast<int>(lottery.size());
    // DrawWeightedIndex answers -1 when no entry is hit; clamping to 0 keeps the index arithmetic
    // below from starting at a negative entry.
    const int drawn = std::max(0, DrawWeightedIndex(lottery, platform::Random::Range(0, totalWeight)));
    // The entries after the drawn one are tried in order, then (as a new draw
    // would) the ones before it, so the draw ends even when no weapon spawns.
    for (int k = 0; k < count; ++k) {
        if (SpawnShowCaseWeapon(lottery[static_cast<std::size_t>((drawn + k) % count)].itemStatus, slot,
                                isInitial)) {
            return true;
        }
    }
    return false;
}

// Spawns the item and resets it to an unrotated shop weapon that occupies no tiles. A failed spawn
// returns before the slot is touched, so the caller can try another item.
bool WeaponShopSystem::SpawnShowCaseWeapon(const std::shared_ptr<kro::Common::AItemStatus>& item,
                                           WeaponShowCase& slot, bool isInitial) {
    GridWeaponComponent* weapon = SpawnGridWeapon(*gameFunction, item);
    if (weapon == nullptr) return false;
    weapon->putState = WeaponState::Shop;
    weapon->isEffect = false;
    weapon->isRotated = false;
    weapon->rotateIndex = 0;
    weapon->useTiles.clear();
    weapon->OnSetWeaponGridObjects(item->tier);
    // The first fill appears in place, while a rerolled weapon starts one spawnOffset away, 15
    // units along x, and slides in.
    SeatInSlot(*weapon, slot, isInitial ? platform::Vec3(0, 0, 0) : spawnOffset);
    slot.gridWeaponComponent = weapon;
    const auto& tierSprites = Resources().tierSprites;
    // Tier 1 uses sprite 0, and tier 0 is clamped to the same one. A tier past the end of the
    // table passes null, which leaves the tag's sprite as it was.
    const std::size_t tierIndex = static_cast<std::size_t>(std::max(0, item->tier - 1));
    slot.shopContentUI->SetPrice(gameStat->ConvertNumberTextUnitForInt(item->price),
                                 tierIndex < tierSprites.size() ? tierSprites[tierIndex] : nullptr);
    slot.shopContentUI->Show(true);
    gameEvent->onSpawnedEntity.Raise(*weapon->owner());
    // Only queued here; the weapon moves once RerollDriver steps the sequence.
    if (!isInitial) weaponMovementIEs.push_back(RerollWeaponIE(*weapon, false, movementPeriod));
    return true;
}

// Parents the weapon to the slot and stands it at the slot's position plus the weapon's own
// shopOffset plus extraOffset. The scale is set after parenting, so it is relative to the slot.
void WeaponShopSystem::SeatInSlot(GridWeaponComponent& weapon, const WeaponShowCase& slot,
                                  const platform::Vec3& extraOffset) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    platform::Transform& root = slot.weaponRootTransform->GetTransform();
    transform.SetParent(&root, true);
    transform.SetPositionAndRotation(
        root.Position() + weapon.itemStatus->gridWeaponData->shopOffset + extraOffset, initRotation);
    transform.localScale = initScale;
}

// Slides a weapon by minus spawnOffset over period seconds. The same motion serves both
// directions: an outgoing weapon goes from its place to 15 units on the far side, an incoming one
// from +15 to its place. With remove set, the weapon is reported as removed only after the slide.
platform::Sequence WeaponShopSystem::RerollWeaponIE(GridWeaponComponent& weapon, bool remove, float period) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    const platform::Vec3 start = transform.Position();
    const platform::Vec3 target = start - spawnOffset;
    float t = 0;
    while (t < period) {
        transform.SetPosition(glm::mix(start, target, t / period));
        co_yield nullptr;
        t += TweenSystem::currentFrameTime;
    }
    // The loop ends once t reaches the period, usually without having drawn the end point, so the
    // exact target is set here.
    transform.SetPosition(target);
    weapon.isEffect = false;
    ShowAllPriceTags(true);
    if (remove) gameEvent->onRemovedEntity.Raise(*weapon.owner());
}

// Steps the queued slides once per frame and drops the finished ones. Control returns to the
// player only when none is left, and the prices and button are then recomputed from the money held
// at that time.
platform::Sequence WeaponShopSystem::RerollDriver() {
    while (!weaponMovementIEs.empty()) {
        // Runs backwards so that erasing a finished slide does not shift the ones still to be
        // stepped.
        for (std::size_t i = weaponMovementIEs.size(); i-- > 0;) {
            if (!weaponMovementIEs[i].MoveNext())
                weaponMovementIEs.erase(weaponMovementIEs.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (weaponMovementIEs.empty()) break;
        co_yield nullptr;
    }
    gameStat->playable = true;
    UpdateShowCase();
    UpdateRerollPrice(true);
}

// Blocks play, takes the payment or a free reroll, sends the old weapons out, refills the slots
// and starts the driver. Nothing happens while a weapon is being touched, since its slot would be
// emptied under the drag.
void WeaponShopSystem::Reroll() {
    if (gameStat->isTouchingWeapon) return;
    gameStat->playable = false;
    ShowAllPriceTags(false);
    if (gameStat->freeRerollNumbers > 0) {
        --gameStat->freeRerollNumbers;
    } else {
        // The price is read before the level rises, so this reroll costs the amount the button
        // showed and the next one uses the following level.
        gameEvent->onConsumeMoney.Raise(RerollPrice());
        ++currentRerollLevel;
    }
    // Comes after the payment because a money change handled through onFluctuateMoney would enable
    // the button again.
    UpdateRerollPrice(false);
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        if (slot.gridWeaponComponent == nullptr) continue;
        slot.shopContentUI->Show(false);
        slot.gridWeaponComponent->isEffect = true;
        weaponMovementIEs.push_back(RerollWeaponIE(*slot.gridWeaponComponent, true, movementPeriod));
        // The queued slide keeps its own reference to the old weapon, so the slot can be cleared
        // now and refilled below. If the refill fails, the slot is already empty.
        slot.gridWeaponComponent = nullptr;
    }
    SetupWeaponShop(false);
    platform::Sequence driver = RerollDriver();
    gameEvent->onTweenActivate.Raise(driver);
}

int WeaponShopSystem::RerollPrice() const {
    return Resources().shopPriceData.GetPrice(currentRerollLevel);
}

// The button can be pressed only if the caller allows it, the tutorial is finished, and the reroll
// is free or affordable. With 50 money and a price of 60 it is disabled, but one free reroll
// enables it.
void WeaponShopSystem::UpdateRerollPrice(bool allowed) {
    const bool free = gameStat->freeRerollNumbers > 0;
    const int price = RerollPrice();
    GamePlayUI& ui = *gameStat->gamePlayUI;
    ui.SetRerollPrice(free, gameStat->ConvertNumberTextUnitForInt(price));
    ui.SetRerollInteractable(allowed && (free || gameStat->currentMoney >= price) &&
                             CurrentTutorialState() == TutorialState::Finish);
}

void WeaponShopSystem::UpdateShowCase() {
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        GridWeaponComponent* weapon = slot.gridWeaponComponent;
        if (weapon == nullptr) continue;
        // Still locked tiles make every offer unbuyable: the lock over the tag says why.
        const bool affordable =
            gameStat->currentMoney >= weapon->itemStatus->price && gameStat->finishedUnlock;
        slot.shopContentUI->SetBuyable(affordable);
        if (affordable) {
            gameStat->BrightenGridWeapon(*weapon);
        } else {
            gameStat->DarkenGridWeapon(*weapon);
        }
    }
}

// Shows or hides the locks. Turning them off also removes every listener from the lock buttons;
// turning them on adds one per call, so repeated calls with true would stack hints.
void WeaponShopSystem::SetActiveWeaponLockIcon(bool active) {
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        ShopContentUI& panel = *slot.shopContentUI;
        panel.ShowLock(active);
        if (panel.lockButton == nullptr) continue;
        if (!active) {
            panel.lockButton->onClick.RemoveAllListeners();
            continue;
        }
        // A hint that tiles must be unlocked first.
        panel.lockButton->onClick.AddListener([this, &panel] {
            if (panel.lockAnimator != nullptr) panel.lockAnimator->Play("Locked", -1, 0);
            gameStat->gamePlayUI->PlayUnlockCounterCountUp();
        });
    }
}

// Takes only the screen height from the anchor; the button keeps its own x and z.
void WeaponShopSystem::AlignRerollButton() {
    const platform::SceneObject* root = gameStat->weaponShopComponent->rerollRootTrasform;
    if (root == nullptr) return;
    platform::Transform& button = gameStat->gamePlayUI->rerollButton->GetTransform();
    const platform::Vec3 screen = gameStat->mainCamera->WorldToScreen(root->GetTransform().Position());
    const platform::Vec3 current = button.Position();
    button.SetPosition({current.x, screen.y, current.z});
}

void WeaponShopSystem::ShowAllPriceTags(bool shown) {
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases)
        slot.shopContentUI->ShowPriceTag(shown);
}

void WeaponShopSystem::PlacePricePanels() {
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        // An empty slot's panel is left where it was; it gets its position again once a weapon is
        // offered.
        if (slot.gridWeaponComponent == nullptr) continue;
        const platform::Vec3 root = slot.weaponRootTransform->GetTransform().Position();
        slot.shopContentUI->PlaceAtScreen(gameStat->mainCamera->WorldToScreen(root) + uiOffset);
    }
}

void WeaponShopSystem::OnUpdate(float deltaTime) {
    PlacePricePanels();
    // The shake timer does not run until the unlock is finished, as the reroll button is not shown
    // before then.
    if (!gameStat->finishedUnlock) return;
    rerollAnimLoadCount += deltaTime;
    GamePlayUI& ui = *gameStat->gamePlayUI;
    // While the button cannot be pressed the count keeps growing, so it shakes as soon as it can.
    if (rerollAnimLoadCount >= rerollAnimLoadPeriod && ui.IsRerollInteractable()) {
        rerollAnimLoadCount = 0;
        if (ui.IsRerollButtonShown()) ui.PlayRerollShake();
    }
}

// Treats a press on the tag as a touch on the slot's weapon, starting the drag from the tag's
// screen position. Presses are ignored during a reroll, before the unlock, while another weapon is
// held, or when the slot is empty.
void WeaponShopSystem::OnPriceTagPressed(ShopContentUI& panel) {
    if (!gameStat->playable || !gameStat->finishedUnlock || gameStat->isTouchingWeapon) return;
    for (WeaponShowCase& slot : gameStat->weaponShopComponent->weaponShopCases) {
        if (slot.shopContentUI != &panel || slot.gridWeaponComponent == nullptr ||
            slot.gridWeaponComponent->isEffect) {
            continue;
        }
        gameEvent->onGridWeaponTouchBegin.Raise(*slot.gridWeaponComponent, panel.PriceTagScreenPosition());
        return;
    }
}

// Hides the panel but leaves the weapon in its slot, so that a cancelled drag can still find where
// to return.
void WeaponShopSystem::OnWeaponTouchBegin(GridWeaponComponent& weapon) {
    if (WeaponShowCase* slot = gameStat->GetWeaponShowCase(weapon)) slot->shopContentUI->Show(false);
}

// Undoes a drag: the panel reappears and the weapon is seated again without an offset. Weapons
// that belong to no slot are ignored.
void WeaponShopSystem::OnWeaponReverseShopPosition(GridWeaponComponent& weapon) {
    WeaponShowCase* slot = gameStat->GetWeaponShowCase(weapon);
    if (slot == nullptr) return;
    slot->shopContentUI->Show(true);
    weapon.OnSetWeaponGridObjects(weapon.itemStatus->tier);
    SeatInSlot(weapon, *slot, {0, 0, 0});
}

// Clearing the slot's pointer ends the shop's hold on the weapon. From then on price updates,
// panel placement and rerolls pass over the slot, and a reroll will not remove the placed weapon.
void WeaponShopSystem::OnWeaponPutGridTile(GridWeaponComponent& weapon) {
    WeaponShowCase* slot = gameStat->GetWeaponShowCase(weapon);
    if (slot == nullptr) return;
    weapon.OnSetWeaponGridObjects(-1);
    gameStat->BrightenGridWeapon(weapon);
    slot->gridWeaponComponent = nullptr;
}

// The finishedUnlock flag feeds UpdateShowCase, so offers that were unbuyable only because of the
// lock become buyable here.
void WeaponShopSystem::OnFinishedUnlock() {
    gameStat->gamePlayUI->ShowRerollButton(true);
    UpdateRerollPrice(true);
    UpdateShowCase();
    AlignRerollButton();
    SetActiveWeaponLockIcon(false);
}

}  // namespace kro::BackPack
