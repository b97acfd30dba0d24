// Wrapped candies: their look and the cells their explosion reaches.
#include "game/match3/pieces/WrappedCandy.h"

#include <cstdlib>

#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

void WrappedCandy::Init()
{
    Candy::Init();
    spriteName = "CandyGame/" + std::string(EnumName(color)) + "WrappedNew";
    exploded = false;
}

std::vector<engine::Ref<Tile>> WrappedCandy::Explode()
{
    // Its own blast is running ring by ring: caught by that blast, it takes no area of its own.
    if (exploded) return {engine::Ref<Tile>(this)};
    std::vector<engine::Ref<Tile>> out;
    out.reserve(2 * AreaCells);
    const Scenes::Board* s = scene();
    for (int layer = 0; layer < 2; ++layer)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                if (std::abs(dx) + std::abs(dy) > 3) continue;
                Tile* t = nullptr;
                if (s) t = layer == 0 ? s->GetTile(x + dx, y + dy) : s->GetCachedTile(x + dx, y + dy);
                out.emplace_back(t);
            }
    return out;
}

void WrappedCandy::OnGravityEnd()
{
    Candy::OnGravityEnd();
    newCandyProtected = false;
    exploded = false;
}

} // namespace Pombrel::Game::Common
