// The flyer a fly candy sends off: it flies a curved path to its target cell, turns in mid-air to a new
// target when the old one is cleared before it lands, and on landing hands the cell to its caller.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/match3/pieces/BoardRef.h"

namespace Pombrel::Game::Scenes
{

class Board;

class FlyMovement : public engine::Component
{
public:
    enum class MovementType : int
    {
        SingleFly,
        WithVerticalStriped,
        WithHorizontalStriped,
        WithWrapped
    };
    using EndAction = std::function<void(engine::Vector2Int cell, engine::Vector3 position)>;
    // A new target, or a negative coordinate for none.
    using FindBestPos = std::function<engine::Vector2Int()>;

    static constexpr float FlightSeconds = 1.2f;
    static constexpr float ControlPointSize = 1.0f;
    static constexpr float OffsetSize = 2.0f;

    // Shows the payload and flies to `dst`; `endAction` runs once, at the final landing.
    void FlyTo(Board& scene, engine::Vector2Int dst, EndAction endAction, FindBestPos findBestPos,
               MovementType movementType);
    void UpdateUIByMovementType(MovementType movementType);

    // The six points of the flight from `start` to `target`, two cubic segments through the apex, each
    // as its end point and then its two control points.
    static std::vector<engine::Vector3> FlightPath(engine::Vector3 start, engine::Vector3 target);

    // The payload shown on the flyer, and its two looks.
    engine::Ref<engine::SpriteRenderer> bomb;
    engine::SpritePtr striped;
    engine::SpritePtr wrapped;
    engine::Vector2Int dstPos{-1, -1};
    MovementType movementType = MovementType::SingleFly;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Launch(engine::Vector2Int dst);
    void OnExplosion(const Quindle::EventArgList& args);
    void Unsubscribe();

    BoardRef m_scene;
    EndAction m_endAction;
    FindBestPos m_findBestPos;
    Quindle::EventManager::EventDelegate m_listener;
    bool m_subscribed = false;
    // The target cell was hit; whether it is now free is looked at after the explosion has run.
    bool m_targetHit = false;
    unsigned m_flight = 0;
};

} // namespace Pombrel::Game::Scenes
