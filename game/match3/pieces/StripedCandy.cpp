// Striped candies: their look and their marks.
#include "game/match3/pieces/StripedCandy.h"

namespace Pombrel::Game::Common
{

void StripedCandy::Init()
{
    Candy::Init();
    // Each colour has its own striped art, so the stripes keep showing the candy's colour.
    spriteName = "CandyGame/" + std::string(EnumName(color)) +
                 (direction == StripeDirection::Vertical ? "VerticalStripedNew" : "HorizontalStripedNew");
    exploded = false;
}

void StripedCandy::OnGravityEnd()
{
    Candy::OnGravityEnd();
    newCandyProtected = false;
    exploded = false;
}

} // namespace Pombrel::Game::Common
