// A falling piece's path: its steps' durations and the move sequences that play them.
#include "game/match3/scene/TilePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using Common::Tile;

namespace
{
// Rounds to the nearest millisecond, so 1.2346 seconds gives 1235.
std::int64_t NowMilliseconds()
{
    // The engine's clock, so that a replay of the same frames lands pieces at the same moments.
    return static_cast<std::int64_t>(std::llround(engine::Time::UnscaledTime() * 1000.0));
}
} // namespace

TilePath::TilePath(Tile* t, TurnContext* turn, std::function<void(Tile*)> callback)
    : tile(t), completeCallback(std::move(callback)), m_turn(turn)
{
    // Without a turn the root stays empty; StepDuration then returns 0 and SetIndex does nothing.
    if (turn) root = turn->board.rootObject;
}

void TilePath::Reset()
{
    // The gravity is told first, while the path still holds its old steps and flags.
    if (m_turn) m_turn->gravity.NoteFallMayStart(*this);
    path.clear();
    directions.clear();
    isNewTile = false;
    isFinish = false;
    // Minus one marks the path as not started, which lets UpdateTime build it again. Sequences of
    // the previous fall stay in m_queue until SetIndex(0) kills them.
    currentIndex = -1;
    currentTime = 0;
}

void TilePath::UpdateTime(float /*deltaTime*/)
{
    if (isFinish) return;
    // SetIndex moves currentIndex off -1, so this runs once per fall. If the piece is gone the
    // index stays at -1.
    if (currentIndex == -1) SetIndex(0, nullptr, delay);
}

float TilePath::StepDuration(int index) const
{
    // Each step covers one row pitch, at a speed that grows with its index. With a pitch of 1, a
    // speed of 5 and an acceleration of 1, step 0 lasts 1/5 = 0.2 and step 5 lasts 1/10 = 0.1.
    // Sideways steps and teleports then scale that time.
    if (!m_turn || index < 0 || index >= static_cast<int>(directions.size())) return 0;
    const float pitch = m_turn->board.tileH + m_turn->board.verticalSpacing;
    float d = pitch / (BoardGravity::fallingSpeed +
                       BoardGravity::fallingAcceleratedSpeed * static_cast<float>(index));
    const MoveDirection dir = directions[static_cast<std::size_t>(index)];
    if (dir == MoveDirection::DownLeft || dir == MoveDirection::DownRight)
        d *= BoardGravity::moveLeftOrRightTimeMultiple;
    if (dir == MoveDirection::Teleport) d *= BoardGravity::teleportTimeMultiple;
    return d;
}

float TilePath::TotalDuration() const
{
    // The start delay is not included.
    float total = 0;
    for (int i = 0; i < static_cast<int>(directions.size()); ++i)
        total += StepDuration(i);
    return total;
}

engine::Vector3 TilePath::GetLocalPath(engine::Vector3 point) const
{
    Tile* t = tile.Get();
    engine::Vector3 parent;
    if (t)
        if (engine::Transform* p = t->GetTransform().GetParent()) parent = p->GetPosition();
    const engine::Vector3 rootPos = root ? root->GetPosition() : engine::Vector3{};
    // Only positions are combined; the parent's rotation and scale play no part.
    return point - parent + rootPos - engine::Vector3{0, 0.7f, 0};
}

void TilePath::SetIndex(int index, engine::Sequence* sequence, float startDelay)
{
    Tile* t = tile.Get();
    if (!t || !m_turn) return;
    if (index == -1)
    {
        currentIndex = -1;
        currentDuration = startDelay;
        // A new piece stays out of sight until its fall starts.
        if (isNewTile && t->mainTrans) t->mainTrans->GetGameObject().SetActive(false);
        return;
    }
    if (index == 0)
    {
        // A start from step 0 rebuilds everything, so earlier moves are killed before their
        // handles go; otherwise two chains could drive the same piece.
        for (engine::Sequence& s : m_queue)
            s.Kill();
        m_queue.clear();
    }
    engine::Sequence* seq = sequence;
    if (index < static_cast<int>(path.size()) && !seq)
    {
        engine::Sequence created = engine::Tweens::Sequence();
        // Created paused, because it may have to wait behind a sequence that is still playing.
        created.SetTarget(t->GetTransform()).Pause().SetDelay(startDelay);
        if (m_turn->gravity.tileDropCurve)
            created.SetEase(m_turn->gravity.tileDropCurve);
        else
            created.SetEase(engine::Ease::Linear);
        // The path lives in its scene's map for the whole level, so it can be reached by its piece.
        TurnContext* scene = m_turn;
        engine::Ref<Tile> piece = tile;
        created.OnComplete(
            [scene, piece]
            {
                if (!piece) return;
                const auto it = scene->gravity.tilePathDic.find(piece->GetInstanceID());
                if (it != scene->gravity.tilePathDic.end()) it->second.OnSequenceComplete();
            });
        m_queue.push_back(created);
        // Points into the vector, so it is valid only until m_queue next changes.
        seq = &m_queue.back();
    }
    for (int i = index; i < static_cast<int>(path.size()); ++i)
    {
        currentIndex = i;
        AppendStep(*seq, i);
    }
    // Counts the steps built, not the step now playing. A path of 3 steps leaves 3 here; when a
    // fourth is added, CheckAppendingAnim sees 3 < 4 and builds step 3 alone.
    currentIndex = std::max(index, static_cast<int>(path.size()));
    // Only the front sequence starts here; later ones are started by OnSequenceComplete. A
    // sequence passed in by the caller is not in the queue and is left for the caller to play.
    if (seq && !m_queue.empty() && &m_queue.front() == seq) seq->Play();
}

void TilePath::AppendStep(engine::Sequence& seq, int index)
{
    Tile* t = tile.Get();
    const float d = StepDuration(index);
    currentDuration = d;
    // path and directions are read with the same index, so they must grow together.
    const engine::Vector3 point = path[static_cast<std::size_t>(index)];
    const MoveDirection dir = directions[static_cast<std::size_t>(index)];
    engine::Ref<Tile> piece = tile;
    TurnContext* scene = m_turn;
    if (index == 0 && isNewTile)
    {
        // The new piece comes into view in its generator cell, sliding down into place.
        const float pitch = scene->board.tileH + scene->board.verticalSpacing;
        // Done in a callback so that the piece appears when the step plays, after the delay,
        // rather than when the chain is built.
        seq.AppendCallback(
            [piece, point, pitch]
            {
                if (!piece) return;
                piece->GetTransform().SetPosition(point);
                if (engine::Transform* body = piece->mainTrans.Get())
                {
                    body->GetGameObject().SetActive(true);
                    body->SetLocalPosition({0, pitch * 0.5f, 0});
                    body->SetLocalScale({0.4f, 0.4f, 1});
                }
            });
        if (t->mainTrans)
        {
            seq.Append(
                engine::DOLocalMove(*t->mainTrans, engine::Vector3::zero(), d).SetEase(engine::Ease::Linear));
            // Joined to the move, so the growth from 0.4 to full size takes the same time as the
            // slide.
            seq.Join(engine::DOScale(*t->mainTrans, 1.0f, d).SetEase(engine::Ease::OutQuad));
        }
        else
            seq.AppendInterval(d);
        // The entry replaces the move of step 0; its direction affects only the duration.
        return;
    }
    if (dir == MoveDirection::Teleport)
    {
        seq.AppendCallback(
            [scene, piece, point, d]
            {
                if (!piece) return;
                // A copy sinks out of sight where the piece was, while the piece rises at the exit.
                auto* pooled = piece->GetGameObject().GetComponent<Core::PooledObject>();
                if (pooled && pooled->pool)
                    if (engine::GameObject* obj = pooled->pool->GetObject())
                        if (Tile* copy = obj->GetComponent<Tile>())
                        {
                            // Must come before the piece jumps below, since the copy takes the
                            // piece's old position.
                            copy->GetTransform().SetPosition(piece->GetTransform().GetPosition());
                            engine::Ref<Tile> copyRef(copy);
                            // The copy is gone after 90% of the step, then goes back to the pool;
                            // without a body to shrink it goes back at once.
                            if (copy->mainTrans)
                                engine::DOScale(*copy->mainTrans, 0.0f, d * 0.9f)
                                    .OnComplete([scene, copyRef]
                                                { scene->factory.ReturnObject(copyRef.Get()); });
                            else
                                scene->factory.ReturnObject(copy);
                        }
                piece->GetTransform().SetPosition(point);
                if (piece->mainTrans) piece->mainTrans->SetLocalScale({0, 0, 1});
            });
        if (t->mainTrans)
            seq.Append(engine::DOScale(*t->mainTrans, 1.0f, d));
        else
            seq.AppendInterval(d);
        // The interval above keeps the step's length for a piece without a body, so later steps
        // stay on time.
        return;
    }
    // Linear within the step; the fall speeds up because later steps are shorter. The target is
    // worked out now, at build time, from the current parent and root positions.
    seq.Append(engine::DOLocalMove(t->GetTransform(), GetLocalPath(point), d).SetEase(engine::Ease::Linear));
}

void TilePath::CheckAppendingAnim()
{
    // A path not yet started is skipped, since UpdateTime will build all its steps together.
    if (isFinish || currentIndex < 0 || currentIndex >= static_cast<int>(path.size())) return;
    SetIndex(currentIndex, nullptr, 0);
}

void TilePath::OnSequenceComplete()
{
    // The finished sequence is the front one; the path ends only when no appended sequence follows
    // it.
    if (!m_queue.empty()) m_queue.erase(m_queue.begin());
    if (!m_queue.empty())
    {
        m_queue.front().Play();
        return;
    }
    Finish();
}

void TilePath::Finish()
{
    // Set even when the piece is gone, so the path stops, but then no arrival is reported.
    isFinish = true;
    Tile* t = tile.Get();
    if (!t) return;
    if (!path.empty()) t->GetTransform().SetPosition(path.back());
    // Undoes whatever the entry or teleport steps left on the body: hidden, shifted or scaled.
    if (t->mainTrans)
    {
        t->mainTrans->GetGameObject().SetActive(true);
        t->mainTrans->SetLocalPosition(engine::Vector3::zero());
        t->mainTrans->SetLocalScale(engine::Vector3::one());
    }
    FinishTimeStamp = NowMilliseconds();
    // Called last, when the position, look and time stamp are already final.
    if (completeCallback) completeCallback(t);
}

} // namespace Pombrel::Game::Scenes
