/*
 * Checks the bot's estimate of what a shop offer is worth, in damage per second. Guns count by
 * damage over a full cycle of shots and reload, attachments raise every gun owned, and speed is
 * converted to the same unit, so unlike offers can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/bot/ShopValue.h"
#include "data/master/ItemStatus.h"

namespace kro::bot {
namespace {

using Common::AItemStatus;

// A handgun-like gun: 10 damage, six shots 0.25 s apart, a 1.5 s reload; no critical hits.
std::shared_ptr<Common::GunStatus> Gun(int power = 10) {
    auto gun = std::make_shared<Common::GunStatus>();
    gun->attackStatus.power = power;
    gun->revolverSize = 6;
    gun->attackInterval = 0.25F;
    gun->reloadInterval = 1.5F;
    gun->price = 100;
    return gun;
}

std::shared_ptr<Common::AttachmentStatus> Attachment(int damage, float moveSpeed) {
    auto attachment = std::make_shared<Common::AttachmentStatus>();
    attachment->dataToGun.damage = damage;
    attachment->dataToPlayer.moveSpeed = moveSpeed;
    return attachment;
}

// One purchase: what is owned before it, what is offered, and the rise in value expected from it.
struct GainCase {
    const char* name;
    std::vector<std::shared_ptr<AItemStatus>> owned;
    std::shared_ptr<AItemStatus> offer;
    float gain;  // damage per second (60 damage every 3 s is 20)
};

TEST(ShopValue, AnOfferAddsWhatItsGunsDealAndWhatItsSpeedIsWorth) {
    const GainCase cases[] = {
        {"a gun beside a gun adds its own damage", {Gun()}, Gun(), 20.0F},
        {"two damage more on each of two guns", {Gun(), Gun()}, Attachment(2, 0), 2 * 2 * 6 / 3.0F},
        {"a gun carries the attachments already owned", {Attachment(5, 0)}, Gun(), 15 * 6 / 3.0F},
        {"an attachment with no gun to help adds nothing", {}, Attachment(2, 0), 0.0F},
        {"the first half unit of speed", {Gun()}, Attachment(0, 0.5F), 20.0F},
        {"speed past one unit counts no more",
         {Attachment(0, 0.5F), Attachment(0, 0.5F)},
         Attachment(0, 0.5F),
         0.0F},
    };
    for (const GainCase& c : cases) {
        std::vector<const AItemStatus*> owned;
        // Borrowed pointers; the case's shared pointers keep the items alive during the call.
        for (const auto& item : c.owned) owned.push_back(item.get());
        EXPECT_NEAR(OfferGain(owned, *c.offer), c.gain, 1e-3F) << c.name;
    }
}

TEST(ShopValue, ReloadBonusesNeverMakeTheReloadFree) {
    auto loader = std::make_shared<Common::AttachmentStatus>();
    // More than the gun's whole 1.5 s reload, so plain subtraction would give a negative time. The
    // floor of 0.1 s keeps the cycle at 6 x 0.25 + 0.1 = 1.6 s, worth 37.5 a second.
    loader->dataToGun.reload = 5.0F;
    const auto gun = Gun();
    const std::vector<const AItemStatus*> items{gun.get(), loader.get()};
    // Six shots 0.25 s apart and the shortest reload, 0.1 s: 60 damage every 1.6 s.
    EXPECT_NEAR(LoadoutValue(items), 60 / 1.6F, 1e-3F);
}

}  // namespace
}  // namespace kro::bot
