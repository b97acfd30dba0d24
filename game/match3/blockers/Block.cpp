// The blocker hit rule, and the small services every blocker kind uses: delayed steps, effects, sounds.
#include "game/match3/blockers/Block.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Holds the one gate every hit on a blocker passes and the helpers its kinds build on. A hit
// enters through DestroyBlock, which filters it, sets the isBreaking latch and hands over to the
// kind's DestroyBlockInternal; OnGravityEnd opens the latch again. Delayed steps are tied to
// m_spawnSerial, which changes whenever the pooled piece is enabled or despawned.
void ShowBlockerFx(std::string_view effect, engine::Vector3 at)
{
    Scenes::Board* s = Scenes::Board::Live();
    if (s && s->Listeners().onBlockerEffect) s->Listeners().onBlockerEffect(effect, at);
}

void Block::DestroyBlock(ExplosionType explosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    if (!destructable) return;
    if (hasBreakLimit && isBreaking) return;
    if (isNeighbourEffect)
    {
        // Only blasts from beside are stopped by a cover; a direct hit skips this whole block, so
        // neighbourEffectType does not matter to it either.
        const Scenes::Board* s = scene();
        if (s && s->IsCoveredTile(x, y)) return;
        if (neighbourEffectType == NeighbourEffectType::None) return;
        if (neighbourEffectType == NeighbourEffectType::Match2 && explosionType != ExplosionType::Match &&
            explosionType != ExplosionType::Color)
            return;
    }
    if (!ExtraDestroyLimit(explosionType, isNeighbourEffect, ruinNeighbourTile)) return;
    // Latched before the kind acts, so a blast that comes back to this piece from inside
    // DestroyBlockInternal is already dropped when hasBreakLimit is set.
    isBreaking = true;
    DestroyBlockInternal(explosionType, isNeighbourEffect, ruinNeighbourTile);
}

void Block::Init()
{
    Tile::Init();
    m_currentLayer = Layers;
    isBreaking = false;
}

void Block::OnGravityEnd()
{
    Tile::OnGravityEnd();
    isBreaking = false;
}

void Block::OnEnable()
{
    ++m_spawnSerial;
    Tile::OnEnable();
}

void Block::OnDeSpawn()
{
    Tile::OnDeSpawn();
    // Steps still pending belong to the piece's old life.
    ++m_spawnSerial;
}

void Block::After(float seconds, std::function<void()> action)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e || !action) return;
    const engine::Ref<Tile> self(this);
    // The serial is captured by value. If it is 3 here, a despawn makes it 4 and the next enable
    // 5, so the old step finds a mismatch and does nothing in the piece's new life.
    const std::uint32_t serial = m_spawnSerial;
    e->Timers().Register(
        seconds,
        [self, serial, action = std::move(action)]
        {
            auto* block = self ? static_cast<Block*>(self.Get()) : nullptr;
            if (block && block->m_spawnSerial == serial && block->GetGameObject().ActiveInHierarchy())
                action();
        },
        engine::TimerService::Options{.owner = this});
}

int Block::BoardIndex() const
{
    const Scenes::Board* s = scene();
    return s ? s->Cells().IndexOf(this) : -1;
}

engine::Vector3 Block::CellPosition() const
{
    const Scenes::Board* s = scene();
    // The index is -1 for a piece not in the board's list, which falls through to the piece's own
    // transform.
    const int index = s ? s->Cells().IndexOf(this) : -1;
    if (index >= 0 && index < static_cast<int>(s->Cells().tilePositions.size()))
    {
        const engine::Vector2 p = s->Cells().tilePositions[static_cast<std::size_t>(index)];
        return {p.x, p.y, 0};
    }
    return GetTransform().GetPosition();
}

void Block::ShowFx(std::string_view effect, engine::Vector3 at)
{
    ShowBlockerFx(effect, at);
}

void Block::PlaySound(const char* name)
{
    if (name) Scenes::ThreeMatchSoundManager::PlaySound(name);
}

} // namespace Pombrel::Game::Common
