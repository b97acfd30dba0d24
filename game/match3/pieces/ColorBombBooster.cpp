// The colour bomb booster: the hidden bomb plays its part in the combo, which gives it back to its pool.
#include "game/match3/pieces/ColorBombBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/Combo.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Common
{

bool ColorBombBooster::Resolve(Scenes::CandyGameScene& scene, Tile& tile)
{
    TilePool* pools = scene.factory.tilePool.Get();
    Tile* bomb = pools ? scene.factory.Spawn(pools->colorBombPool.Get(), "colour bomb") : nullptr;
    if (!bomb) return false;
    bomb->x = tile.x;
    bomb->y = tile.y;
    bomb->GetTransform().SetPosition(tile.GetTransform().GetPosition());
    static_cast<CandyColorBomb*>(bomb)->generateByBooster = true;
    static_cast<CandyColorBomb*>(bomb)->isExploded = false;
    // Never seen and never on the board: the combo's lightning starts from the tapped cell.
    bomb->GetGameObject().SetActive(false);
    SwapPriority priority = SwapPriority::NormalSwap;
    std::shared_ptr<Combo> combo = scene.matches.comboDetector.GetCombo(&tile, bomb, priority);
    if (!combo)
    {
        // Nothing to set off: the bomb goes back and the booster is not spent.
        scene.ReturnObject(bomb);
        return false;
    }
    combo->Resolve(scene, scene.board.tiles);
    return true;
}

} // namespace Pombrel::Game::Common
