#include "content/bot/BackpackPilot.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "backpack/GameMain.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/rules/MoneyRules.h"
#include "backpack/shop/ShopContentUI.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "content/backpack/BackPackScene.h"
#include "content/backpack/HoldAim.h"
#include "content/bot/BotProfile.h"
#include "content/bot/ShopValue.h"
#include "content/bot/WidgetTaps.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/Entity.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace kro::bot {
namespace {

using BackPack::GameStat;
using BackPack::GridWeaponComponent;
using kro::Common::TutorialState;
using platform::Vec2;
using platform::Vec3;
using platform::Vec3i;

constexpr int kMoveFrames = 12;
constexpr int kSettleFrames = 20;
constexpr int kFlightFrames = 30;
constexpr int kRotateWaitLimit = 300;  // frames the rotate area gets to turn a weapon
constexpr int kMaxFailedPurchases = 3;

struct Placement {
    Vec3i cell{0, 0, 0};
    int rotation = 0;
};

BackPack::GameMain* FindGameMain(platform::Scene& scene) {
    platform::SceneObject* object = scene.Find("GameMain");
    return object == nullptr ? nullptr : object->GetComponent<BackPack::GameMain>();
}

std::string CellText(const Vec3i& cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.z) + ")";
}

Vec3 CellWorld(const GameStat& stat, const Vec3i& cell) {
    return stat.grid->CellToWorld(cell);
}

// The grid as the bot imagines it: the cells as they stand, with one placed weapon lifted off and the
// cells of placements it has in mind taken.
class ImaginedGrid {
public:
    explicit ImaginedGrid(const GameStat& gameStat, const GridWeaponComponent* liftedOff = nullptr)
        : stat(gameStat), lifted(liftedOff) {}

    void Take(const GridWeaponComponent& weapon, const Placement& placement) {
        for (const platform::Vec2i& offset : weapon.Shape(placement.rotation))
            taken.emplace_back(placement.cell.x + offset.x, 0, placement.cell.z + offset.y);
    }

    // The first cell, row by row, where one of the weapon's first `rotations` rotations fits (all of them
    // by default); rotation 0 is tried everywhere first.
    [[nodiscard]] std::optional<Placement> Find(const GridWeaponComponent& weapon,
                                                int rotations = std::numeric_limits<int>::max()) const {
        for (int rotation = 0; rotation < std::min(rotations, weapon.ShapeCount()); ++rotation) {
            for (int z = -content::kBackPackGridReach; z <= content::kBackPackGridReach; ++z) {
                for (int x = -content::kBackPackGridReach; x <= content::kBackPackGridReach; ++x) {
                    if (Fits({x, 0, z}, weapon.Shape(rotation))) return Placement{{x, 0, z}, rotation};
                }
            }
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] bool Fits(const Vec3i& anchor, const std::vector<platform::Vec2i>& shape) const {
        return std::all_of(shape.begin(), shape.end(), [&](const platform::Vec2i& offset) {
            const Vec3i cell{anchor.x + offset.x, anchor.y, anchor.z + offset.y};
            const BackPack::GridTileComponent* tile = stat.TileAt(cell);
            if (tile == nullptr || tile->isLock) return false;
            if (tile->isUsing &&
                (lifted == nullptr ||
                 std::find(lifted->useTiles.begin(), lifted->useTiles.end(), tile) == lifted->useTiles.end()))
                return false;
            return std::find(taken.begin(), taken.end(), cell) == taken.end();
        });
    }

    const GameStat& stat;
    const GridWeaponComponent* lifted;
    std::vector<Vec3i> taken;
};

std::optional<Placement> FindPlacement(const GameStat& stat, const GridWeaponComponent& weapon,
                                       int rotations = std::numeric_limits<int>::max()) {
    return ImaginedGrid(stat).Find(weapon, rotations);
}

platform::Sequence TapPlan(platform::ScriptedTouchSource& touches, Vec2 point) {
    touches.Tap(point);
    for (int i = 0; i < 3; ++i) co_yield nullptr;
}

Vec2 Along(Vec2 from, Vec2 to, int step) {
    return from + (to - from) * (static_cast<float>(step) / kMoveFrames);
}

// Where the finger goes so that the held weapon hovers over the cell.
Vec2 OverCell(const GameStat& stat, const Vec3i& cell) {
    return content::FingerForHover(stat, CellWorld(stat, cell));
}

// Presses, optionally turns the weapon on the rotate area until it shows the
// wanted rotation, moves the finger to `release` (over a cell, or onto a drop
// area) and lets go once the weapon has settled.
platform::Sequence DragPlan(platform::ScriptedTouchSource& touches, const GameStat& stat,
                            GridWeaponComponent& weapon, Vec2 press, Vec2 release, int rotation,
                            Vec3 rotateArea) {
    touches.Down(press);
    co_yield nullptr;
    Vec2 finger = press;
    if (rotation != weapon.rotateIndex) {
        const Vec2 overArea = content::FingerForHover(stat, rotateArea);
        for (int i = 1; i <= kMoveFrames; ++i) {
            touches.MoveTo(Along(finger, overArea, i));
            co_yield nullptr;
        }
        finger = overArea;
        for (int wait = 0; wait < kRotateWaitLimit && weapon.rotateIndex != rotation; ++wait)
            co_yield nullptr;
    }
    for (int i = 1; i <= kMoveFrames; ++i) {
        touches.MoveTo(Along(finger, release, i));
        co_yield nullptr;
    }
    touches.Hold(kSettleFrames);
    for (int i = 0; i < kSettleFrames; ++i) co_yield nullptr;
    touches.Up();
    for (int i = 0; i < kFlightFrames; ++i) co_yield nullptr;
}

Vec2 WeaponPoint(const GameStat& stat, const GridWeaponComponent& weapon) {
    return content::ScreenPointOf(stat, weapon.owner()->transform->Position() + Vec3(0, 0.3F, 0));
}

bool AnyWeaponMoving(const GameStat& stat) {
    for (const GridWeaponComponent* weapon : stat.stockWeapons) {
        if (weapon->isEffect) return true;
    }
    for (const BackPack::WeaponShowCase& slot : stat.weaponShopComponent->weaponShopCases) {
        if (slot.gridWeaponComponent != nullptr && slot.gridWeaponComponent->isEffect) return true;
    }
    return false;
}

// The number a label shows, when it shows a plain one (short forms such as "1.2K" are not read).
std::optional<int> ShownNumber(const platform::TextLabel& label) {
    int value = 0;
    const char* end = label.text.data() + label.text.size();
    const auto [last, error] = std::from_chars(label.text.data(), end, value);
    if (error != std::errc{} || last != end) return std::nullopt;
    return value;
}

// The lowest price among the weapons the shop can draw this visit (all items when the floor has no lottery).
int CheapestOffer(const GameStat& stat) {
    int cheapest = std::numeric_limits<int>::max();
    for (const BackPack::ItemStatusPerWeight& entry : stat.weaponLottery) {
        cheapest = std::min(cheapest, entry.itemStatus->price);
    }
    if (stat.weaponLottery.empty()) {
        for (const auto& item : kro::Common::Singleton::Get().resourceData->itemStatuses()) {
            if (item) cheapest = std::min(cheapest, item->price);
        }
    }
    return cheapest;
}

WeaponTrade TradeOf(const GridWeaponComponent& weapon, int money) {
    return {weapon.itemStatus->displayName, weapon.itemStatus->tier, money};
}

// A placed weapon that a higher tier of the same kind, also placed, has replaced; the lowest such first.
GridWeaponComponent* ReplacedWeapon(const GameStat& stat) {
    GridWeaponComponent* replaced = nullptr;
    for (GridWeaponComponent* weapon : stat.stockWeapons) {
        const bool outclassed =
            std::any_of(stat.stockWeapons.begin(), stat.stockWeapons.end(), [&](const auto* other) {
                return other->itemStatus->displayName == weapon->itemStatus->displayName &&
                       other->itemStatus->tier > weapon->itemStatus->tier;
            });
        if (outclassed && (replaced == nullptr || weapon->itemStatus->tier < replaced->itemStatus->tier)) {
            replaced = weapon;
        }
    }
    return replaced;
}

// The shop's slots in the order the profile looks at them: as they stand, or, for a profile that weighs
// them, the offer adding most to the backpack per coin first, without the offers that add nothing.
std::vector<BackPack::WeaponShowCase*> SlotsInOrder(GameStat& stat, const BotProfile& profile) {
    std::vector<BackPack::WeaponShowCase*> slots;
    for (BackPack::WeaponShowCase& slot : stat.weaponShopComponent->weaponShopCases) slots.push_back(&slot);
    if (!profile.weighsOffers) return slots;
    std::vector<const kro::Common::AItemStatus*> owned;
    for (const GridWeaponComponent* weapon : stat.stockWeapons) owned.push_back(weapon->itemStatus.get());
    const auto perCoin = [&](const BackPack::WeaponShowCase* slot) {
        const GridWeaponComponent* offer = slot->gridWeaponComponent;
        if (offer == nullptr) return 0.0F;
        return OfferGain(owned, *offer->itemStatus) /
               static_cast<float>(std::max(1, offer->itemStatus->price));
    };
    std::vector<std::pair<float, BackPack::WeaponShowCase*>> weighed;
    for (BackPack::WeaponShowCase* slot : slots) {
        if (const float worth = perCoin(slot); worth > 0.0F) weighed.emplace_back(worth, slot);
    }
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    slots.clear();
    for (const auto& [worth, slot] : weighed) slots.push_back(slot);
    return slots;
}

// The first offer, in the profile's order, that the money buys but no free cells hold: what a trade makes
// room for. A weapon on the grid still fires, so one is sold or parked only for a better one.
GridWeaponComponent* CrampedOffer(GameStat& stat, const BotProfile& profile) {
    for (BackPack::WeaponShowCase* slot : SlotsInOrder(stat, profile)) {
        GridWeaponComponent* offer = slot->gridWeaponComponent;
        if (offer != nullptr && !offer->isEffect && stat.currentMoney >= offer->itemStatus->price &&
            !FindPlacement(stat, *offer)) {
            return offer;
        }
    }
    return nullptr;
}

// The first offer, in the profile's order, that fits on the grid and is out of the money's reach by no
// more than `salePrice`: selling a replaced weapon pays for it.
const GridWeaponComponent* OfferTheSaleBuys(GameStat& stat, const BotProfile& profile, int salePrice) {
    for (BackPack::WeaponShowCase* slot : SlotsInOrder(stat, profile)) {
        const GridWeaponComponent* offer = slot->gridWeaponComponent;
        if (offer != nullptr && !offer->isEffect && stat.currentMoney < offer->itemStatus->price &&
            offer->itemStatus->price <= stat.currentMoney + salePrice && FindPlacement(stat, *offer)) {
            return offer;
        }
    }
    return nullptr;
}

// The cheapest placed weapon of a lower tier or price than the offer.
GridWeaponComponent* CheapestWorseThan(const GameStat& stat, const GridWeaponComponent& offer) {
    GridWeaponComponent* cheapest = nullptr;
    for (GridWeaponComponent* weapon : stat.stockWeapons) {
        const bool worse = weapon->itemStatus->tier < offer.itemStatus->tier ||
                           weapon->itemStatus->price < offer.itemStatus->price;
        if (worse && (cheapest == nullptr || weapon->itemStatus->price < cheapest->itemStatus->price)) {
            cheapest = weapon;
        }
    }
    return cheapest;
}

// A placed weapon that, parked for a moment, lets the offer in and then fits back beside it: the cheapest
// such weapon, so the dearest ones stay put.
std::optional<Rearrangement> FindRearrangement(const GameStat& stat, GridWeaponComponent& offer) {
    std::vector<GridWeaponComponent*> placed(stat.stockWeapons.begin(), stat.stockWeapons.end());
    std::stable_sort(placed.begin(), placed.end(), [](const auto* a, const auto* b) {
        return a->itemStatus->price < b->itemStatus->price;
    });
    for (GridWeaponComponent* weapon : placed) {
        ImaginedGrid grid(stat, weapon);
        const std::optional<Placement> offerAt = grid.Find(offer);
        if (!offerAt) continue;
        grid.Take(offer, *offerAt);
        if (const std::optional<Placement> backAt = grid.Find(*weapon)) {
            return Rearrangement{.offer = &offer,
                                 .offerCell = offerAt->cell,
                                 .offerRotation = offerAt->rotation,
                                 .lifted = weapon,
                                 .liftedCell = backAt->cell,
                                 .liftedRotation = backAt->rotation};
        }
    }
    return std::nullopt;
}

// Where the finger goes so that the held weapon is over the area: a drop lands where the weapon is.
Vec2 AreaPoint(const PilotContext& context, const GameStat& stat, const char* name) {
    return content::FingerForHover(stat, context.scene.Find(name)->GetTransform().Position());
}

}  // namespace

void BackpackPilot::OnSceneEntered(PilotContext& context) {
    plan = platform::Sequence();
    profile = &CurrentProfile();
    purchases = 0;
    moving = nullptr;
    parked.reset();
    parkTried = false;
    rearranging.reset();
    returning = nullptr;
    tradesFailed = false;
    buying = nullptr;
    failedPurchases = 0;
    rerolls = 0;
    reportedStuck = false;
    left = false;
    const auto* singleton = kro::Common::Singleton::Current();
    const int field = singleton != nullptr ? singleton->saveData.mainGame.currentFloor + 1 : 0;
    const int money = singleton != nullptr ? singleton->saveData.mainGame.money : 0;
    context.report("backpack: visiting the backpack before field " + std::to_string(field) + " with " +
                   std::to_string(money) + " money");
}

void BackpackPilot::OnFrame(PilotContext& context, float /*deltaTime*/) {
    if (plan.Valid()) {
        if (plan.MoveNext()) return;
        plan = platform::Sequence();
        CheckLastPurchase(context);
        CheckLastMove(context);
        CheckLastReturn(context);
    }
    if (left || !context.touches.Idle() || context.touches.FingerDown()) return;
    BackPack::GameMain* main = FindGameMain(context.scene);
    if (main == nullptr || main->fadeLayer == nullptr || main->fadeLayer->Object().ActiveSelf()) return;
    GameStat& stat = main->gameStat;
    if (stat.weaponShopComponent == nullptr || !stat.playable || stat.isTouchingWeapon ||
        AnyWeaponMoving(stat)) {
        return;
    }
    Decide(context, stat);
}

void BackpackPilot::Decide(PilotContext& context, GameStat& stat) {
    if (!stat.finishedUnlock) {
        TryUnlock(context, stat);
        return;
    }
    const TutorialState tutorial = kro::Common::Singleton::Get().saveData.tutorialState;
    if (tutorial != TutorialState::Finish) {
        TryTutorialStep(context, stat);
        return;
    }
    if (TryRearrange(context, stat) || TryPark(context, stat) || TrySell(context, stat) ||
        TryBuy(context, stat) || TryReroll(context, stat)) {
        return;
    }
    Leave(context, stat);
}

bool BackpackPilot::TryUnlock(PilotContext& context, GameStat& stat) {
    const bool tutorial = kro::Common::Singleton::Get().saveData.tutorialState == TutorialState::Unlock;
    std::optional<Vec3i> chosen;
    if (tutorial && !stat.tutorialGridTiles.empty()) {
        chosen = stat.CellOf(*stat.tutorialGridTiles.front());
    } else {
        // The offered tile nearest the middle, so the backpack grows compact.
        const auto distance = [](const Vec3i& cell) { return std::abs(cell.x) + std::abs(cell.z); };
        for (int z = -content::kBackPackGridReach; z <= content::kBackPackGridReach; ++z) {
            for (int x = -content::kBackPackGridReach; x <= content::kBackPackGridReach; ++x) {
                const BackPack::GridTileComponent* tile = stat.TileAt({x, 0, z});
                if (tile == nullptr || !tile->isLock || !tile->reticleObject->ActiveSelf()) continue;
                if (!chosen || distance({x, 0, z}) < distance(*chosen)) chosen = Vec3i(x, 0, z);
            }
        }
    }
    if (!chosen) return false;
    plan = TapPlan(context.touches, content::ScreenPointOf(stat, CellWorld(stat, *chosen)));
    const int owed = kro::Common::Singleton::Get().saveData.mainGame.openableBlockCount;
    context.report("backpack: unlocked tile " + CellText(*chosen) +
                   (tutorial ? " as the tutorial asks" : ", " + std::to_string(owed - 1) + " unlocks left"));
    return true;
}

bool BackpackPilot::TryTutorialStep(PilotContext& context, GameStat& stat) {
    const TutorialState tutorial = kro::Common::Singleton::Get().saveData.tutorialState;
    const Vec3 rotateArea = context.scene.Find("RotateArea")->GetTransform().Position();
    if (tutorial == TutorialState::Hold && !stat.stockWeapons.empty()) {
        GridWeaponComponent& weapon = *stat.stockWeapons.front();
        plan = DragPlan(context.touches, stat, weapon, WeaponPoint(stat, weapon),
                        OverCell(stat, stat.tutorialHoldPosition), weapon.rotateIndex, rotateArea);
        context.report("backpack: tutorial - moved the starting weapon to " +
                       CellText(stat.tutorialHoldPosition));
        return true;
    }
    if (tutorial != TutorialState::Shop) return false;
    // The finger points at the last slot and the marked cell, but any bought weapon put on any free cell
    // ends the step; so when the pointed-at offer cannot be taken another one is.
    auto& slots = stat.weaponShopComponent->weaponShopCases;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        GridWeaponComponent* weapon = slot->gridWeaponComponent;
        if (weapon == nullptr || weapon->isEffect || stat.currentMoney < weapon->itemStatus->price) continue;
        // Nothing is turned for the player during the tutorial: the weapon must fit as it stands.
        std::optional<Vec3i> cell;
        if (stat.CanPlaceObjectAt(stat.tutorialShopPosition, weapon->Shape(0))) {
            cell = stat.tutorialShopPosition;
        } else if (const std::optional<Placement> placement = FindPlacement(stat, *weapon, 1)) {
            cell = placement->cell;
        }
        if (!cell) continue;
        buying = weapon;
        plan = DragPlan(context.touches, stat, *weapon, Vec2(slot->shopContentUI->PriceTagScreenPosition()),
                        OverCell(stat, *cell), 0, rotateArea);
        context.report("backpack: tutorial - bought " + weapon->itemStatus->displayName + " for " +
                       std::to_string(weapon->itemStatus->price) + ", put at " + CellText(*cell));
        return true;
    }
    if (!reportedStuck) {
        context.report("backpack: tutorial - cannot afford or place any offered weapon with " +
                       std::to_string(stat.currentMoney) + " money; the tutorial cannot end");
    }
    reportedStuck = true;
    return false;
}

bool BackpackPilot::TryBuy(PilotContext& context, GameStat& stat) {
    if (failedPurchases >= kMaxFailedPurchases || purchases >= profile->purchasesPerVisit) return false;
    const Vec3 rotateArea = context.scene.Find("RotateArea")->GetTransform().Position();
    for (BackPack::WeaponShowCase* slotInOrder : SlotsInOrder(stat, *profile)) {
        BackPack::WeaponShowCase& slot = *slotInOrder;
        GridWeaponComponent* weapon = slot.gridWeaponComponent;
        if (weapon == nullptr || weapon->isEffect || stat.currentMoney < weapon->itemStatus->price) continue;
        const std::optional<Placement> placement = FindPlacement(stat, *weapon);
        if (!placement) continue;
        buying = weapon;
        plan = DragPlan(context.touches, stat, *weapon, Vec2(slot.shopContentUI->PriceTagScreenPosition()),
                        OverCell(stat, placement->cell), placement->rotation, rotateArea);
        const auto& item = *weapon->itemStatus;
        context.report("backpack: bought " + item.displayName + " tier " + std::to_string(item.tier) +
                       " for " + std::to_string(item.price) + ", put at " + CellText(placement->cell) +
                       (placement->rotation != 0
                            ? " turned on the rotate area to rotation " + std::to_string(placement->rotation)
                            : ""));
        return true;
    }
    return false;
}

bool BackpackPilot::TryReroll(PilotContext& context, GameStat& stat) {
    BackPack::GamePlayUI& ui = *stat.gamePlayUI;
    if (rerolls >= profile->rerollsPerVisit || !ui.IsRerollButtonShown() || !ui.IsRerollInteractable())
        return false;
    const auto* rect = ui.rerollButton->Object().GetComponent<platform::UiRect>();
    if (rect == nullptr) return false;
    const bool free = stat.freeRerollNumbers > 0;
    // A paid reroll that leaves too little for the cheapest weapon this shop can offer only burns money
    // the next visit could spend: keep it instead.
    if (!free) {
        const std::optional<int> price = ShownNumber(*ui.rerollPriceText);
        if (!price || stat.currentMoney - *price < CheapestOffer(stat)) return false;
    }
    ++rerolls;
    ++context.progress.visit.rerolls;
    plan = TapPlan(context.touches, ScreenCentre(*rect));
    context.report(std::string("backpack: rerolled the shop") + (free ? " for free" : ""));
    return true;
}

void BackpackPilot::Leave(PilotContext& context, GameStat& stat) {
    BackPack::GamePlayUI& ui = *stat.gamePlayUI;
    if (!ui.IsNextButtonShown()) return;
    const auto* rect = ui.nextButton->Object().GetComponent<platform::UiRect>();
    if (rect == nullptr) return;
    left = true;
    // Leaving sells the parked weapon.
    if (parked) context.progress.visit.sales.push_back(*parked);
    plan = TapPlan(context.touches, ScreenCentre(*rect));
    context.report("backpack: pressed NEXT with " + std::to_string(stat.stockWeapons.size()) +
                   " weapons and " + std::to_string(stat.currentMoney) + " money, leaving for the battle");
}

void BackpackPilot::CheckLastPurchase(PilotContext& context) {
    if (buying == nullptr) return;
    if (buying->putState != BackPack::WeaponState::BackPack) {
        ++failedPurchases;
        context.report("backpack: the weapon flew back to the shop");
    } else {
        ++purchases;
        context.progress.visit.purchases.push_back(TradeOf(*buying, buying->itemStatus->price));
    }
    buying = nullptr;
}

bool BackpackPilot::TrySell(PilotContext& context, GameStat& stat) {
    if (!profile->tradesWeapons || tradesFailed) return false;
    GridWeaponComponent* weapon = ReplacedWeapon(stat);
    if (weapon == nullptr) return false;
    const int salePrice = BackPack::SalePrice(weapon->itemStatus->price, stat.additionalSellingPrice);
    if (CrampedOffer(stat, *profile) == nullptr && OfferTheSaleBuys(stat, *profile, salePrice) == nullptr)
        return false;
    StartMove(context, stat, *weapon, "SellArea");
    context.report("backpack: selling " + weapon->itemStatus->displayName + " tier " +
                   std::to_string(weapon->itemStatus->tier) + ", a higher tier replaced it");
    return true;
}

bool BackpackPilot::CanPark() const {
    return profile->tradesWeapons && !tradesFailed && !parked && !parkTried &&
           kro::Common::Singleton::Get().saveData.mainGame.temporaryWeapon == -1;
}

bool BackpackPilot::TryRearrange(PilotContext& context, GameStat& stat) {
    if (rearranging) return StepRearrangement(context, stat);
    if (!CanPark()) return false;
    GridWeaponComponent* offer = CrampedOffer(stat, *profile);
    if (offer == nullptr) return false;
    rearranging = FindRearrangement(stat, *offer);
    if (!rearranging) return false;
    parkTried = true;
    StartMove(context, stat, *rearranging->lifted, "TemporaryArea");
    context.report("backpack: parking " + rearranging->lifted->itemStatus->displayName + " tier " +
                   std::to_string(rearranging->lifted->itemStatus->tier) + " while " +
                   offer->itemStatus->displayName + " tier " + std::to_string(offer->itemStatus->tier) +
                   " goes in at " + CellText(rearranging->offerCell) + "; it comes back at " +
                   CellText(rearranging->liftedCell));
    return true;
}

// After the park: buy the offer into the room made for it, then bring the parked weapon back onto the
// grid. Whatever fails on the way, the parked weapon is put back if it still fits (else leaving sells it).
bool BackpackPilot::StepRearrangement(PilotContext& context, GameStat& stat) {
    Rearrangement& step = *rearranging;
    const Vec3 rotateArea = context.scene.Find("RotateArea")->GetTransform().Position();
    if (!parked || step.lifted->putState != BackPack::WeaponState::Temporary) {
        rearranging.reset();
        return false;
    }
    if (!step.offerTried) {
        step.offerTried = true;
        BackPack::WeaponShowCase* slot = stat.GetWeaponShowCase(*step.offer);
        if (slot != nullptr && stat.currentMoney >= step.offer->itemStatus->price) {
            buying = step.offer;
            plan = DragPlan(context.touches, stat, *step.offer,
                            Vec2(slot->shopContentUI->PriceTagScreenPosition()),
                            OverCell(stat, step.offerCell), step.offerRotation, rotateArea);
            context.report("backpack: bought " + step.offer->itemStatus->displayName + " tier " +
                           std::to_string(step.offer->itemStatus->tier) + " for " +
                           std::to_string(step.offer->itemStatus->price) + ", put at " +
                           CellText(step.offerCell));
            return true;
        }
    }
    GridWeaponComponent& weapon = *step.lifted;
    std::optional<Placement> back = Placement{step.liftedCell, step.liftedRotation};
    if (!stat.CanPlaceObjectAt(back->cell, weapon.Shape(back->rotation))) back = FindPlacement(stat, weapon);
    rearranging.reset();
    if (!back) return false;
    returning = &weapon;
    plan = DragPlan(context.touches, stat, weapon, WeaponPoint(stat, weapon), OverCell(stat, back->cell),
                    back->rotation, rotateArea);
    context.report("backpack: took " + weapon.itemStatus->displayName + " tier " +
                   std::to_string(weapon.itemStatus->tier) + " back out of the temporary slot to " +
                   CellText(back->cell));
    return true;
}

// A weapon brought back from the temporary slot is no longer sold when the bot leaves.
void BackpackPilot::CheckLastReturn(PilotContext& context) {
    if (returning == nullptr) return;
    if (returning->putState == BackPack::WeaponState::BackPack) {
        parked.reset();
    } else {
        context.report("backpack: the parked weapon stayed in the temporary slot");
    }
    returning = nullptr;
}

bool BackpackPilot::TryPark(PilotContext& context, GameStat& stat) {
    if (!CanPark()) return false;
    const GridWeaponComponent* offer = CrampedOffer(stat, *profile);
    if (offer == nullptr) return false;
    // A replaced weapon is parked first (leaving sells it; its cells are free at once); else the cheapest
    // weapon worth less than the offer (a lower tier or price).
    GridWeaponComponent* weakest = ReplacedWeapon(stat);
    if (weakest == nullptr) weakest = CheapestWorseThan(stat, *offer);
    if (weakest == nullptr) return false;
    parkTried = true;
    StartMove(context, stat, *weakest, "TemporaryArea");
    context.report("backpack: parking " + weakest->itemStatus->displayName + " tier " +
                   std::to_string(weakest->itemStatus->tier) + " to make room for " +
                   offer->itemStatus->displayName + " tier " + std::to_string(offer->itemStatus->tier));
    return true;
}

void BackpackPilot::StartMove(PilotContext& context, GameStat& stat, GridWeaponComponent& weapon,
                              const char* area) {
    moving = &weapon;
    movingToSale = std::string_view(area) == "SellArea";
    movingTrade = TradeOf(weapon, BackPack::SalePrice(weapon.itemStatus->price, stat.additionalSellingPrice));
    moneyBeforeMove = stat.currentMoney;
    plan = DragPlan(context.touches, stat, weapon, WeaponPoint(stat, weapon), AreaPoint(context, stat, area),
                    weapon.rotateIndex, {});
}

// A sale shows in the money, a park in the saved temporary slot; a weapon that went back counts as neither.
void BackpackPilot::CheckLastMove(PilotContext& context) {
    if (moving == nullptr) return;
    const GameStat& stat = FindGameMain(context.scene)->gameStat;
    if (movingToSale && stat.currentMoney > moneyBeforeMove) {
        movingTrade.money = stat.currentMoney - moneyBeforeMove;
        context.progress.visit.sales.push_back(movingTrade);
    } else if (!movingToSale && kro::Common::Singleton::Get().saveData.mainGame.temporaryWeapon != -1) {
        ++context.progress.visit.parks;
        parked = movingTrade;
    } else {
        context.report("backpack: the weapon went back to its place");
        tradesFailed = true;
    }
    moving = nullptr;
}

void RegisterBackpackPilot() {
    RegisterPilot("BackPackScene", [] { return std::make_unique<BackpackPilot>(); });
}

}  // namespace kro::bot
