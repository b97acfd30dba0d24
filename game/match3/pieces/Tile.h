// Base of every piece that stands on a board cell: its cell, its scratch marks and the hooks the board calls.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/model/CandyGameState.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class Block;
class Candy;
class DroppableBlock;
class MovableBlock;
class SpecialBlock;

// The concrete piece class, for the board's quick tests of what stands on a cell.
enum class TileKind : int
{
    Other,
    Candy,
    ChangeableCandy,
    StripedCandy,
    WrappedCandy,
    FlyCandy,
    ColorBomb,
    Blank,
    Element,
};

class Tile : public engine::Component
{
public:
    static constexpr float tweenDuration = 0.6f;

    // The board of the level in play, or nothing when no level scene runs.
    static Scenes::Board* scene();

    virtual TileKind Kind() const { return TileKind::Other; }
    // This piece as a candy (striped, wrapped and fly candies are candies too), or nothing.
    virtual Candy* AsCandy() { return nullptr; }
    const Candy* AsCandy() const { return const_cast<Tile*>(this)->AsCandy(); }
    // This piece as a blocker of one of the blocker families, or nothing.
    virtual Block* AsBlock() { return nullptr; }
    virtual SpecialBlock* AsSpecialBlock() { return nullptr; }
    virtual MovableBlock* AsMovableBlock() { return nullptr; }
    virtual DroppableBlock* AsDroppableBlock() { return nullptr; }
    const Block* AsBlock() const { return const_cast<Tile*>(this)->AsBlock(); }
    const SpecialBlock* AsSpecialBlock() const { return const_cast<Tile*>(this)->AsSpecialBlock(); }
    const MovableBlock* AsMovableBlock() const { return const_cast<Tile*>(this)->AsMovableBlock(); }
    const DroppableBlock* AsDroppableBlock() const { return const_cast<Tile*>(this)->AsDroppableBlock(); }

    engine::Vector2Int pos() const { return {x, y}; }
    int GetIndex(int width) const { return x + width * y; }

    // The pieces this explosion destroys.
    virtual std::vector<engine::Ref<Tile>> Explode() = 0;
    // Adds this piece to the level's tallies.
    virtual void UpdateGameState(CandyGameState& state) = 0;
    // Full reset of the piece's look and locks; runs every time the piece comes out of a pool.
    virtual void Init();
    virtual void OnGravityEnd() {}
    virtual void OnTerminusGravityEnd(OperationType /*operationType*/) {}
    virtual void OnDeSpawn() {}
    virtual int HitPriority() const { return 100; }
    virtual std::vector<engine::Vector2Int> ExplosionIndexList() const { return {}; }
    // A board blocker: it is never selected, swapped or moved by gravity.
    virtual bool IsSpecialBlock() const { return false; }
    // A collectable: explosions never take it; it leaves the board only at a collector.
    virtual bool IsCollectable() const { return false; }
    // Shows the sprite named by `spriteName` on the body, through the sprite source the game set.
    void RefreshSprite();
    // How the game finds the sprite of a name; without one the pieces draw nothing (tests, tools).
    static void SetSpriteSource(std::function<engine::SpritePtr(const std::string&)> source);
    // The sprite of a name through that source; nothing without one.
    static engine::SpritePtr LoadSprite(const std::string& name);
    // The sprite of a name through that source; nothing without one.
    static engine::SpritePtr SpriteFor(const std::string& name);

    // Fades the body in (from clear) or out over `tweenDuration` on its material's "_AllAlpha", after ending
    // any fade still running; `callback` runs at the end, then the body shows fully again (whoever fades a
    // piece out hides or recycles it in the callback). A piece without a body runs `callback` at once, so
    // whoever waits for the fade is never left waiting.
    void FadeIn(std::function<void()> callback);
    void FadeOut(std::function<void()> callback);

    // The kind of a piece that is a movable blocker; nothing for every other piece.
    virtual std::optional<MovableBlockType> GetMovableBlockType() const { return std::nullopt; }

    // The child that carries the visible body; teleports move it, not the piece.
    engine::Ref<engine::Transform> mainTrans;
    // The child holding the piece's attached effects.
    engine::Ref<engine::Transform> fxTrans;
    // Resources path of the body's sprite ("CandyGame/RedNew").
    std::string spriteName;
    // The renderer of the body, on `mainTrans`.
    engine::Ref<engine::SpriteRenderer> mainRenderer;
    // An overlay over the body (a glow, a flash), set by the piece's template; hidden on every reset.
    engine::Ref<engine::SpriteRenderer> subSprite;
    // The fade running on the body.
    engine::Tween alphaTweener;

    int x = 0;
    int y = 0;
    bool lockExplosion = false;
    bool lockGravity = false;
    bool destructable = true;
    bool generateByReward = false;
    bool isExplod = false;
    bool isShouldExploded = false;
    bool tempMatch = false;
    bool isReplace = false;
    bool IsSpawningShoes = false;

protected:
    void OnEnable() override;
    // Ends a running fade and shows the body fully, so that the piece comes out of its pool whole.
    void OnDisable() override;

private:
    void Fade(float from, float to, std::function<void()> callback);
};

} // namespace Pombrel::Game::Common
