// Rockets: the flight shown over the line and the cells burst in step with it.
#include "game/match3/pieces/RocketBooster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::Flag;

// Resolve lists the line's cells, shows a rocket crossing the screen and starts the Line routine,
// which bursts the cells one by one. LineTiming turns the length of the flight into the waits that
// keep the bursts in step with it. A flag count on the board is raised before the routine starts
// and lowered when it has run through.
RocketBooster::Timing RocketBooster::LineTiming(float span, float offset, float travel, int count)
{
    Timing t;
    // A rocket that crosses nothing, or a line of one cell, gives no finite timing: the line bursts at
    // once rather than holding the board on waits that never end.
    if (!(travel > 0) || count < 2 || !std::isfinite(span)) return t;
    const float c = span * static_cast<float>(count / (count - 1));
    t.interval = std::max(0.0f, c * RocketTime / travel / static_cast<float>(count));
    t.first = std::max(0.0f, (1 - (offset + c) / travel) * RocketTime * 0.5f);
    return t;
}

namespace
{
engine::Routine Line(BoardRef sceneRef, unsigned serial, std::vector<engine::Vector2Int> cells,
                     RocketBooster::Timing timing)
{
    Scenes::ThreeMatchSoundManager::PlaySound("LineVerticalHorizontal");
    bool floor = false;
    if (timing.first > 0) co_await engine::WaitForSeconds(timing.first);
    // The board may be destroyed or get another serial during a wait, so this is checked after
    // each one. The routine then stops without touching flags or gravity.
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    const std::string id = sceneRef->NewExplosionId();
    for (const engine::Vector2Int cell : cells)
    {
        Board& scene = *sceneRef;
        ExplosionData data;
        data.id = id;
        data.SetTilePos(cell);
        data.explosionType = ExplosionType::Bomb;
        data.sound.clear();
        data.floorAffect = floor;
        const Tile* piece = scene.GetTile(cell.x, cell.y);
        // Read before the explosion, which may remove the piece. It counts from the next cell on:
        // if the third cell spreads floor, the third still bursts with the earlier value and the
        // fourth is the first to get floorAffect from it.
        const bool spreads = piece && scene.HasFloor(piece) && scene.CouldExtendFloor(piece);
        scene.ExplodeTiles(data);
        floor = floor || spreads;
        if (timing.interval > 0) co_await engine::WaitForSeconds(timing.interval);
        if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    }
    sceneRef->MinusFlagCount(Flag::StripedBombExplode);
    sceneRef->ApplyGravity();
}
} // namespace

bool RocketBooster::Resolve(Board& scene, Tile& tile)
{
    const Common::CandyLevel* level = scene.Level();
    if (!level) return false;
    const int width = level->width, height = level->height;
    std::vector<engine::Vector2Int> cells;
    // The cells are listed in the order the rocket passes them; a column starts at its highest y
    // index, which is the bottom row.
    if (m_vertical)
        for (int y = height - 1; y >= 0; --y)
            cells.push_back({tile.x, y});
    else
        for (int x = 0; x < width; ++x)
            cells.push_back({x, tile.y});

    // The rocket starts just off the screen's edge and leaves by the other.
    const engine::Camera* camera = scene.BoardCamera() ? scene.BoardCamera() : engine::Camera::Main();
    // The orthographic size is half the view's height; times the aspect it gives half the width.
    // The fallbacks give 11 * 0.5625 = 6.1875.
    const float halfHeight = camera ? camera->orthographicSize : 11.0f;
    const float aspect = engine::Screen::Height() > 0 ? static_cast<float>(engine::Screen::Width()) /
                                                            static_cast<float>(engine::Screen::Height())
                                                      : 0.5625f;
    const engine::Vector2 p0 = scene.CellWorldPosition(0, 0);
    const engine::Vector2 pl = scene.CellWorldPosition(width - 1, height - 1);
    const float span = m_vertical ? std::fabs(pl.y - p0.y) : std::fabs(pl.x - p0.x);
    const float offset = m_vertical ? std::fabs(p0.y + pl.y) : 0.0f;
    // Off the screen, and never on the board even where the board is wider than the view.
    const float pitch = scene.CellPitch().x;
    // For a column this is the distance from world zero to its farther end, plus one cell. Ends at
    // y 4 and -6 give span 10 and offset 2, so (2 + 10) / 2 = 6 before the pitch.
    const float reach = (offset + span) * 0.5f + pitch;
    float travel = 0;
    // The first piece that can explode only supplies the position of the rocket's track. If there
    // is none, no rocket is shown, travel stays 0 and LineTiming returns zero waits, but the cells
    // are still burst.
    for (int i = 0; i < (m_vertical ? height : width); ++i)
    {
        const Tile* first = m_vertical ? scene.GetTile(tile.x, i) : scene.GetTile(i, tile.y);
        if (!first || !CanExplodeTile(first)) continue;
        const engine::Vector3 at = first->GetTransform().GetPosition();
        const float e = std::max(reach, (m_vertical ? halfHeight : halfHeight * aspect) + 1.0f);
        if (m_vertical)
            scene.ShowEffect(Scenes::BoardEffect::RocketVertical, {at.x, -e, 0}, {at.x, e, 0});
        else
            scene.ShowEffect(Scenes::BoardEffect::Rocket, {-e, at.y, 0}, {e, at.y, 0});
        travel = 2 * e;
        break;
    }
    const Timing timing = LineTiming(span, offset, travel, m_vertical ? height : width);
    // Raised before the routine is started, because without waits the routine has no pause before
    // the point where it lowers the count.
    scene.AddFlagCount(Flag::StripedBombExplode);
    scene.RunRoutine(Line(BoardRef(&scene), scene.BoardSerial(), std::move(cells), timing));
    return true;
}

} // namespace Pombrel::Game::Common
