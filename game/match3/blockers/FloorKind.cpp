// Floors on a new board.
#include "game/match3/blockers/FloorKind.h"

#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// Sets the floors of a newly built board to spread and gives them their neighbours, which makes
// them draw their borders. The neighbours are read from the level's cells and not from the floor
// pieces, so the order of the scan does not matter.
void FloorKind::BoardBuilt(Scenes::Board& scene) const
{
    const Scenes::CandyBoard& board = scene.Cells();
    const int w = board.Width(), h = board.Height();
    const auto floorAt = [&](int x, int y)
    {
        const CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
        return cell && cell->elementType == ElementType::Floor;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            auto* floor = dynamic_cast<Floor*>(
                board.layers.At(CellLayer::Element, static_cast<std::size_t>(x + w * y)));
            if (!floor) continue;
            // Must come before the neighbours are stored, because SetAroundFloorState redraws only
            // an extended floor.
            floor->SetStatus(Floor::Status::Extended);
            // The values follow the field order of AroundFloorState: four sides, then four
            // corners.
            floor->SetAroundFloorState({floorAt(x - 1, y), floorAt(x, y - 1), floorAt(x + 1, y),
                                        floorAt(x, y + 1), floorAt(x - 1, y - 1), floorAt(x + 1, y - 1),
                                        floorAt(x - 1, y + 1), floorAt(x + 1, y + 1)});
        }
}

} // namespace Pombrel::Game::Common
