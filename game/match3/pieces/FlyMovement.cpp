// Fly candy flights: the path, the landing, and the re-route when the target cell is cleared on the way.
#include "game/match3/pieces/FlyMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Scenes
{

// Drives one flyer from take-off to landing. FlyTo stores the callbacks, listens for single-tile
// explosions and calls Launch, which tweens the object along FlightPath. An explosion on the
// target only raises a flag; LateUpdate then judges the cell and may call Launch again towards a
// new one. The landing ends the listening and passes the final cell to the stored end action.
std::vector<engine::Vector3> FlyMovement::FlightPath(engine::Vector3 start, engine::Vector3 target)
{
    const engine::Vector3 d = target - start;
    const engine::Vector3 dir = d.Normalized();
    // The apex bulges out along this perpendicular. A level flight has d.y of 0 and would divide
    // by zero, so it takes straight up instead. Otherwise x is positive, so the curve leans right:
    // d of (3, 4) gives (0.8, -0.6).
    const engine::Vector3 perp =
        d.y == 0 ? engine::Vector3{0, 1, 0} : engine::Vector3{1, -d.x / d.y, 0}.Normalized();
    const engine::Vector3 apex = start + d * 0.5f + perp * OffsetSize;
    // From (0, 0) to (4, 0) the apex is (2, 2), and the list reads (2, 2), (1, 1), (1, 2), (4, 0),
    // (3, 2), (4, 1). The controls on both sides of the apex lie along the flight direction, so
    // the two segments join without a kink.
    return {apex,       start + engine::Vector3{ControlPointSize, ControlPointSize, 0},
            apex - dir, target,
            apex + dir, target + perp};
}

void FlyMovement::UpdateUIByMovementType(MovementType type)
{
    engine::SpriteRenderer* payload = bomb.Get();
    if (!payload) return;
    switch (type)
    {
    case MovementType::WithVerticalStriped:
    case MovementType::WithHorizontalStriped:
        payload->sprite = striped;
        payload->GetGameObject().SetActive(true);
        break;
    case MovementType::WithWrapped:
        payload->sprite = wrapped;
        payload->GetGameObject().SetActive(true);
        break;
    case MovementType::SingleFly:
        payload->GetGameObject().SetActive(false);
        break;
    }
}

void FlyMovement::FlyTo(Board& scene, engine::Vector2Int dst, EndAction endAction, FindBestPos findBestPos,
                        MovementType type)
{
    UpdateUIByMovementType(type);
    m_scene = &scene;
    m_endAction = std::move(endAction);
    m_findBestPos = std::move(findBestPos);
    movementType = type;
    dstPos = dst;
    m_targetHit = false;
    // A second FlyTo before landing keeps the listener it already has, so one explosion is not
    // reported twice.
    if (!m_subscribed)
    {
        m_listener = Quindle::EventManager::EventDelegate(
            [ref = engine::Ref<FlyMovement>(this)](const Quindle::EventArgList& args)
            {
                if (ref) ref->OnExplosion(args);
            });
        Quindle::EventManager::Instance().AddEventListener(Quindle::Constant::Event::ExplosionSingleTile,
                                                           m_listener);
        m_subscribed = true;
    }
    Launch(dst);
}

void FlyMovement::Launch(engine::Vector2Int dst)
{
    Board* scene = m_scene.Get();
    if (!scene) return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 start = t.GetPosition();
    const engine::Vector2 cell = scene->CellWorldPosition(dst.x, dst.y);
    const engine::Vector3 target{cell.x, cell.y, start.z};
    engine::DOKill(t);
    // Each launch takes a new number, and the completion callback compares it, so a replaced
    // flight cannot run the end action.
    const unsigned flight = ++m_flight;
    engine::Ref<FlyMovement> self(this);
    engine::DOPath(t, FlightPath(start, target), FlightSeconds, engine::PathType::CubicBezier,
                   engine::PathMode::TopDown2D, 10, 0.1f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete(
            [self, flight, dst, target]
            {
                if (!self || self->m_flight != flight) return;
                self->Unsubscribe();
                // Moved out and cleared before the call, so the end action may start another FlyTo
                // on this flyer without its new callback being wiped.
                EndAction end = std::move(self->m_endAction);
                self->m_endAction = nullptr;
                if (end) end(dst, target);
            });
}

void FlyMovement::OnExplosion(const Quindle::EventArgList& args)
{
    if (args[0].AsVector2Int({-1, -1}) == dstPos) m_targetHit = true;
}

void FlyMovement::LateUpdate()
{
    if (!m_targetHit) return;
    m_targetHit = false;
    Board* scene = m_scene.Get();
    if (!scene || !m_findBestPos) return;
    // Only a cell left empty and bare sends the flyer elsewhere: a piece, a cover or an element other
    // than the floor still wants the hit.
    const Common::CandyLevelTile* cell = scene->GetCandyLevelTile(dstPos.x, dstPos.y);
    if (scene->GetTileIndex(dstPos.x, dstPos.y) < 0 || !cell) return;
    if (cell->elementType != Common::ElementType::None && cell->elementType != Common::ElementType::Floor)
        return;
    if (cell->coverType != Common::CoverType::None || scene->GetTile(dstPos.x, dstPos.y)) return;
    const engine::Vector2Int next = m_findBestPos();
    // With no better cell the current flight simply goes on to the old target.
    if (next.x < 0 || next.y < 0) return;
    dstPos = next;
    // The new path starts from the flyer's present position and takes the full FlightSeconds
    // again.
    Launch(next);
}

void FlyMovement::Unsubscribe()
{
    if (!m_subscribed) return;
    Quindle::EventManager::Instance().RemoveEventListener(Quindle::Constant::Event::ExplosionSingleTile,
                                                          m_listener);
    m_subscribed = false;
}

void FlyMovement::OnDisable()
{
    Unsubscribe();
    m_targetHit = false;
}

} // namespace Pombrel::Game::Scenes
