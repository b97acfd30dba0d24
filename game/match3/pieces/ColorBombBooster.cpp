// The colour bomb booster: the hidden bomb plays its part in the combo, which gives it back to its pool.
#include "game/match3/pieces/ColorBombBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/match3/model/SwapPriority.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/Combo.h"
#include "game/match3/pieces/ComboDetector.h"

namespace Pombrel::Game::Common
{

bool ColorBombBooster::Resolve(Scenes::Board& scene, Tile& tile)
{
    Tile* bomb = scene.SpawnColorBomb();
    if (!bomb) return false;
    bomb->x = tile.x;
    bomb->y = tile.y;
    bomb->GetTransform().SetPosition(tile.GetTransform().GetPosition());
    static_cast<CandyColorBomb*>(bomb)->generateByBooster = true;
    static_cast<CandyColorBomb*>(bomb)->isExploded = false;
    // Never seen and never on the board: the combo's lightning starts from the tapped cell.
    bomb->GetGameObject().SetActive(false);
    SwapPriority priority = SwapPriority::NormalSwap;
    std::shared_ptr<Combo> combo = scene.Combos().GetCombo(&tile, bomb, priority);
    if (!combo)
    {
        // Nothing to set off: the bomb goes back and the booster is not spent.
        scene.ReturnObject(bomb);
        return false;
    }
    combo->Resolve(scene, scene.Pieces());
    return true;
}

} // namespace Pombrel::Game::Common
