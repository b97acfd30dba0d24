// The line tests' player: a bot that walks the idle world with the joystick's velocity around the solid
// things, one frame at a time, keeping the game clock; and the start of a first world level up to its line.
#pragma once


#include <cmath>
#include <cstdio>

#include "game/startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSurface.h"
#include "game/world/LevelConfig.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/CBeltUpgradeHelper.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Treasury.h"
#include "game/world/GameManager.h"
#include "game/core/UIFormType.h"
#include "framework/ui/UIManager.h"
#include "game/world/forms/CBeltUpgradeCell.h"
#include "game/world/forms/UICBeltUpgrade.h"
#include "game/core/GameEntry.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/PriceFloor.h"
#include "game/world/agents/CarryItemHelper.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Worker.h"


namespace line_test
{

using namespace Quindle;

inline GameManager* World() { return GameManager::Instance(); }
inline double Cash()
{
    const ItemProxy* items = ProxyManager::GetItemProxy();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
}


// The player: walks by joystick velocity (a drag of `Drag` canvas pixels, as a thumb holds it), one frame at a
// time, and keeps the game clock.
class Bot
{
public:
    static constexpr float Drag = 100;

    explicit Bot(test::StartupRig& rig) : m_rig(rig) {}

    double Seconds() const { return m_frames * test::StartupRig::FrameSeconds; }
    void Step(int frames = 1)
    {
        m_rig.Frames(frames);
        m_frames += frames;
    }
    void Stand(double seconds)
    {
        World()->boss()->SetVelocity({});
        Step(static_cast<int>(seconds * 60));
    }
    template <typename F> bool StandUntil(F done, double seconds)
    {
        World()->boss()->SetVelocity({});
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Walks to a point of the world (ground plane) along a way around the solid things, baked afresh since
    // the buildings change; a point inside one is reached at the free ground beside it.
    bool WalkTo(engine::Vector3 target, float radius = 0.5f, double maxSeconds = 15)
    {
        Boss* boss = World()->boss();
        engine::NavSurface& surface = Surface();
        Obstacles(surface);
        engine::NavPath path;
        if (surface.CalculatePath(boss->GetTransform().GetPosition(), target, 3, path) == engine::NavPathStatus::Invalid)
            return false;
        std::size_t next = 1;
        engine::Vector3 last = boss->GetTransform().GetPosition();
        int still = 0;
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i)
        {
            const engine::Vector3 p = boss->GetTransform().GetPosition();
            const bool final = next + 1 >= path.corners.size();
            const engine::Vector3 goal = next < path.corners.size() ? path.corners[next] : target;
            const float dx = goal.x - p.x, dz = goal.z - p.z;
            const float d = std::sqrt(dx * dx + dz * dz);
            if (d < (final ? radius : 0.15f))
            {
                if (!final)
                {
                    ++next;
                    continue;
                }
                boss->SetVelocity({});
                return true;
            }
            const float drag = std::min(Drag, d * 40);
            boss->SetVelocity({dx / d * drag, dz / d * drag});
            Step();
            const engine::Vector3 q = boss->GetTransform().GetPosition();
            if ((q - last).Magnitude() < 0.01f)
            {
                if (++still > 60)
                {
                    ++blocked;
                    boss->SetVelocity({});
                    return false;
                }
            }
            else
                still = 0;
            last = q;
        }
        boss->SetVelocity({});
        return false;
    }
    // Puts the character at a point of the world, standing.
    void Place(engine::Vector3 world)
    {
        World()->boss()->SetVelocity({});
        World()->boss()->GetTransform().SetPosition(world);
        Step();
    }
    engine::Vector3 Local(engine::Vector3 local) const { return World()->buildingRoot->TransformPoint(local); }

    int blocked = 0;

private:
    engine::NavSurface& Surface()
    {
        if (!m_surface)
        {
            engine::GameObject& go = *engine::GameObject::Create("BotGround", World()->buildingRoot.Get());
            m_surface = &go.AddComponent<engine::NavSurface>();
            const engine::Vector2 ground = World()->currentLevelConfig()->GroundSize;
            m_surface->size = ground;
            m_surface->agentRadius = 0.9f;
            m_surface->bakeColliders = false;
            m_surface->Build();
        }
        return *m_surface.Get();
    }

    // The solid boxes in the character's way (the buildings carry bodies for their triggers, so baking would
    // leave them out), found afresh since the buildings change.
    void Obstacles(engine::NavSurface& surface)
    {
        for (int id : m_obstacles) surface.RemoveObstacle(id);
        m_obstacles.clear();
        Boss* boss = World()->boss();
        // Every solid collider the character's feeler could meet: those crossing knee height over the ground.
        const engine::Vector2 ground = World()->currentLevelConfig()->GroundSize;
        engine::Transform& root = *World()->buildingRoot;
        std::vector<engine::Collider*> solids;
        engine::PhysicsWorld::Current().OverlapBox(root.TransformPoint({ground.x / 2, 0.5f, ground.y / 2}),
                                                  {ground.x / 2 + 1, 0.02f, ground.y / 2 + 1}, root.GetRotation(), solids,
                                                  engine::PhysicsWorld::AllLayers, engine::QueryTriggerInteraction::Ignore);
        for (engine::Collider* collider : solids)
        {
            auto* box = dynamic_cast<engine::BoxCollider*>(collider);
            if (!box) continue;
            if (box->isTrigger || !box->IsEnabled() || box->GetGameObject().GetComponentInParent<Boss>() == boss) continue;
            const engine::Transform& t = box->GetTransform();
            const engine::Vector3 scale = t.GetLossyScale();
            const engine::Vector2 c = surface.ToLocal(t.TransformPoint(box->center));
            const engine::Vector3 ax = t.TransformDirection({1, 0, 0});
            const engine::Vector2 a = surface.ToLocal(t.GetPosition() + ax) - surface.ToLocal(t.GetPosition());
            m_obstacles.push_back(surface.AddObstacle(c, a.Normalized(), {box->size.x * scale.x / 2, box->size.z * scale.z / 2}));
        }
    }

    engine::Ref<engine::NavSurface> m_surface;
    std::vector<int> m_obstacles;
    test::StartupRig& m_rig;
    long m_frames = 0;
};

// A fresh first world level: the starting pile taken and the pad it pays for stood on, until the line, its
// storage and the settlement stand. False when they do not.
inline bool ReachTheFirstLine(Bot& bot)
{
    GameManager* gm = World();
    bot.WalkTo(bot.Local({9, 0, 25}));
    bot.StandUntil([] { return Cash() >= 160; }, 5);
    bot.WalkTo(bot.Local({6.5f, 0, 21}));
    return bot.StandUntil([&] { return !LineKinds::Belts(*gm).empty() && !LineKinds::Storages(*gm).empty() &&
                                       !LineKinds::Clerks(*gm).empty(); }, 10);
}

} // namespace line_test
