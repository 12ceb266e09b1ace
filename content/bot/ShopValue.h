// ShopValue - what an offer adds to a backpack, as the expert bot reckons it:
// the damage per second its guns deal, with the attachments' flat bonuses on
// every gun, plus what the walking speed it lends is worth. The expert buys
// the offer that adds the most per coin first.
#pragma once

#include <span>

namespace kro::Common {
class AItemStatus;
}  // namespace kro::Common

namespace kro::bot {

// The reckoned worth of a backpack holding these items, in damage per second.
[[nodiscard]] float LoadoutValue(std::span<const kro::Common::AItemStatus* const> items);
// What adding `offer` to the items adds to their worth (0 when nothing).
[[nodiscard]] float OfferGain(std::span<const kro::Common::AItemStatus* const> items,
                              const kro::Common::AItemStatus& offer);

}  // namespace kro::bot
