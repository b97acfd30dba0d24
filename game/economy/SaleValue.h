// What one sale is worth to the player: its price, doubled while double revenue runs, times the player's cash
// buff and one plus the floor's sale bonus. The treasury's pile, a store's automatic collection, the truck's
// clerk paying the character in the pile and the level's income count all take it from here, so that a sale
// is worth the same whichever way it reaches the player.
#pragma once

#include "engine/text/Decimal.h"

namespace Quindle::SaleValue
{

// The sale bonus of the player's world level (its factory improvement), a fraction.
float Bonus();

// `price` doubled when `doubled`, times `cashBuff` and (1 + `saleBonus`), each single-precision factor taken
// as a decimal first, in exact decimal arithmetic.
engine::Decimal Of(const engine::Decimal& price, bool doubled, float cashBuff, float saleBonus);

} // namespace Quindle::SaleValue
