// The line tests' player: a bot that walks the idle world with the joystick's velocity around the solid
// things, one frame at a time, keeping the game clock; and the start of a first world level up to its line.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/InputScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/startup/StartupRig.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/CBeltUpgradeCell.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/Joystick.h"

namespace line_test
{

using namespace Quindle;

inline GameManager* TheWorld()
{
    return GameManager::Instance();
}
// The open form of that id as its class, else null.
template <typename Form> Form* Open(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}
// The first object of that name at or under `under`, else null.
inline engine::Transform* Named(engine::Transform& under, const std::string& name)
{
    if (under.GetGameObject().GetName() == name) return &under;
    for (int i = 0; i < under.GetChildCount(); ++i)
        if (engine::Transform* found = Named(*under.GetChild(i), name)) return found;
    return nullptr;
}
inline double Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
}

// The player: walks by joystick velocity (a drag of `Drag` canvas pixels, as a thumb holds it), one frame at
// a time, and keeps the game clock.
class Bot
{
public:
    static constexpr float Drag = 100;

    explicit Bot(test::StartupRig& rig) : m_rig(rig) {}

    double Seconds() const { return m_frames * test::StartupRig::FrameSeconds; }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (record)
            {
                // As the game's own runner plays an input script: what is due by the end of the frame, first.
                const double due =
                    m_rig.Engine().GetTime().realtimeSinceStartup + test::StartupRig::FrameSeconds;
                while (m_next < m_queue.size() && m_queue[m_next].time <= due)
                    engine::Input::Inject(m_queue[m_next++].event);
            }
            m_rig.Frames(1);
            ++m_frames;
        }
    }
    // A line of an input script, played in the world now and written down (record mode only).
    void Script(const std::string& line)
    {
        record->push_back(line);
        engine::InputScript parsed;
        std::string error;
        if (!engine::InputScript::Parse(line, static_cast<int>(ScreenHeight), parsed, error)) return;
        for (const auto& e : parsed.Events())
            m_queue.push_back(e);
        std::stable_sort(m_queue.begin() + static_cast<std::ptrdiff_t>(m_next), m_queue.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    void Stand(double seconds)
    {
        Steer({});
        Step(static_cast<int>(seconds * 60));
    }
    template <typename F> bool StandUntil(F done, double seconds)
    {
        Steer({});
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
        Boss* boss = TheWorld()->boss();
        engine::NavSurface& surface = Surface();
        Obstacles(surface);
        engine::NavPath path;
        if (surface.CalculatePath(boss->GetTransform().GetPosition(), target, 3, path) ==
            engine::NavPathStatus::Invalid)
            return false;
        std::size_t next = 1;
        engine::Vector3 last = boss->GetTransform().GetPosition();
        int still = 0;
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i)
        {
            if (stopWhen && stopWhen())
            {
                Steer({});
                return true;
            }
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
                Steer({});
                if (record)
                {
                    const engine::Vector3 at =
                        TheWorld()->buildingRoot->InverseTransformPoint(boss->GetTransform().GetPosition());
                    record->push_back("# " + Stamp() + " at " + Num(at.x) + " " + Num(at.z));
                }
                return true;
            }
            const float drag = std::min(Drag, d * 40);
            Steer({dx / d * drag, dz / d * drag});
            Step();
            const engine::Vector3 q = boss->GetTransform().GetPosition();
            if ((q - last).Magnitude() < 0.01f)
            {
                if (++still > 60)
                {
                    ++blocked;
                    Steer({});
                    return false;
                }
            }
            else
                still = 0;
            last = q;
        }
        Steer({});
        return false;
    }
    // Steers straight along a direction of the ground for a while, as a thumb pushes the character out of a
    // corner the way-finder sees as closed (its cells are coarser than the character).
    void Nudge(engine::Vector3 direction, double seconds)
    {
        const float d = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        if (d < 1e-6f) return;
        for (int i = 0; i < static_cast<int>(seconds * 60) && !(stopWhen && stopWhen()); ++i)
        {
            Steer({direction.x / d * Drag, direction.z / d * Drag});
            Step();
        }
        Steer({});
    }
    // Puts the character at a point of the world, standing.
    void Place(engine::Vector3 world)
    {
        Steer({});
        TheWorld()->boss()->GetTransform().SetPosition(world);
        Step();
    }
    // A new floor has ground of its own: the next walk bakes it afresh.
    void ForgetGround()
    {
        m_surface.Reset();
        m_obstacles.clear();
    }
    engine::Vector3 Local(engine::Vector3 local) const
    {
        return TheWorld()->buildingRoot->TransformPoint(local);
    }

    // A tap on a button of the screens, as the player's finger gives it (record mode only).
    void Tap(const engine::ui::RectTransform& button)
    {
        const auto corners = button.GetWorldCorners();
        TapAt({(corners[0].x + corners[2].x) / 2, ScreenHeight - (corners[0].y + corners[2].y) / 2});
    }
    // A tap at a point of the screen (pixels from the top left).
    void TapAt(engine::Vector2 point)
    {
        // The joystick's thumb lifts first; the tap comes a moment later.
        if (m_down) Script(Stamp() + " up " + Num(Thumb.x) + " " + Num(Thumb.y));
        m_down = false;
        Script(Stamp(0.1) + " tap " + Num(point.x) + " " + Num(point.y));
    }

    int blocked = 0;
    // When set, a walk ends where it is once this holds (a form the walk opened takes the screen: the thumb
    // lifts rather than press on under it).
    std::function<bool()> stopWhen;
    // When set, the bot plays through the game's input, as a player's thumb on the screen would (the joystick
    // held at `Thumb`), and writes it down as an input script of the game.
    std::vector<std::string>* record = nullptr;
    static constexpr float ScreenHeight = 960;
    static constexpr engine::Vector2 Thumb{270, 700};

private:
    static std::string Num(double v)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", v);
        return buffer;
    }
    // The time of an event played in the coming frame (`later` seconds on).
    std::string Stamp(double later = 0) const
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4f",
                      m_rig.Engine().GetTime().realtimeSinceStartup + test::StartupRig::FrameSeconds / 2 +
                          later);
        return buffer;
    }
    // The joystick: a velocity is a drag of the thumb from where it went down (the screen's y runs down).
    void Steer(engine::Vector2 v)
    {
        if (!record)
        {
            TheWorld()->boss()->SetVelocity(v);
            return;
        }
        // The thumb: standing still keeps it down at the joystick's centre (a release and a press in one
        // frame would be lost); a steer is a drag from the centre, given when it changes by 3 pixels or more;
        // the frame of a press holds still, so that the joystick's centre is where the thumb went down.
        // A moment of the world's own (a store's opening shown by the camera) lets go of the joystick: the
        // thumb lifts, to press again for the next steer, as a player's does.
        if (const Joystick* stick = Joystick::Existing();
            m_down && stick && !stick->mouseDown && TheWorld()->gameState() == GameState::Playing)
        {
            Script(Stamp() + " up " + Num(Thumb.x) + " " + Num(Thumb.y));
            m_down = false;
            m_steered = {};
            return;
        }
        if (v.SqrMagnitude() < 1e-6f)
        {
            if (m_down && m_steered.SqrMagnitude() > 0)
                Script(Stamp() + " move " + Num(Thumb.x) + " " + Num(Thumb.y));
            m_steered = {};
            return;
        }
        if (!m_down)
        {
            Script(Stamp() + " down " + Num(Thumb.x) + " " + Num(Thumb.y));
            m_down = true;
            m_pending = true;
            return;
        }
        if (m_pending || (v - m_steered).Magnitude() >= 3)
        {
            Script(Stamp() + " move " + Num(Thumb.x + v.x) + " " + Num(Thumb.y - v.y));
            m_steered = v;
            m_pending = false;
        }
    }

    bool m_down = false;
    bool m_pending = false;
    engine::Vector2 m_steered;
    std::vector<engine::InputScript::Timed> m_queue;
    std::size_t m_next = 0;
    engine::NavSurface& Surface()
    {
        if (!m_surface)
        {
            engine::GameObject& go = *engine::GameObject::Create("BotGround", TheWorld()->buildingRoot.Get());
            m_surface = &go.AddComponent<engine::NavSurface>();
            const engine::Vector2 ground = TheWorld()->currentLevelConfig()->GroundSize;
            m_surface->size = ground;
            m_surface->agentRadius = 0.9f;
            m_surface->bakeColliders = false;
            m_surface->Build();
            // The bot's own ground is for its own ways only: left on, the world's walkers (the restaurant's
            // customers) would find it under them and walk it, so the bot's play and its replay would part.
            m_surface->SetEnabled(false);
        }
        return *m_surface.Get();
    }

    // The solid boxes in the character's way (the buildings carry bodies for their triggers, so baking would
    // leave them out), found afresh since the buildings change.
    void Obstacles(engine::NavSurface& surface)
    {
        for (int id : m_obstacles)
            surface.RemoveObstacle(id);
        m_obstacles.clear();
        Boss* boss = TheWorld()->boss();
        // Every solid collider the character's feeler could meet: those crossing knee height over the ground.
        const engine::Vector2 ground = TheWorld()->currentLevelConfig()->GroundSize;
        engine::Transform& root = *TheWorld()->buildingRoot;
        std::vector<engine::Collider*> solids;
        engine::PhysicsWorld::Current().OverlapBox(
            root.TransformPoint({ground.x / 2, 0.5f, ground.y / 2}),
            {ground.x / 2 + 1, 0.02f, ground.y / 2 + 1}, root.GetRotation(), solids,
            engine::PhysicsWorld::AllLayers, engine::QueryTriggerInteraction::Ignore);
        for (engine::Collider* collider : solids)
        {
            auto* box = dynamic_cast<engine::BoxCollider*>(collider);
            if (!box) continue;
            if (box->isTrigger || !box->IsEnabled() ||
                box->GetGameObject().GetComponentInParent<Boss>() == boss)
                continue;
            const engine::Transform& t = box->GetTransform();
            const engine::Vector3 scale = t.GetLossyScale();
            const engine::Vector2 c = surface.ToLocal(t.TransformPoint(box->center));
            const engine::Vector3 ax = t.TransformDirection({1, 0, 0});
            const engine::Vector2 a =
                surface.ToLocal(t.GetPosition() + ax) - surface.ToLocal(t.GetPosition());
            m_obstacles.push_back(surface.AddObstacle(
                c, a.Normalized(), {box->size.x * scale.x / 2, box->size.z * scale.z / 2}));
        }
        // The factory improvement spot opens its screen when stood on: the player's way goes round it.
        for (const FactoryImprovement* spot : TheWorld()->Registry().Units<FactoryImprovement>())
            m_obstacles.push_back(surface.AddObstacle(surface.ToLocal(spot->GetTransform().GetPosition()),
                                                      {1, 0}, {1.2f, 1.2f}));
    }

    engine::Ref<engine::NavSurface> m_surface;
    std::vector<int> m_obstacles;
    test::StartupRig& m_rig;
    long m_frames = 0;
};

// The bots play on a screen 540 wide and Bot::ScreenHeight high; the size the test found comes back when the
// test ends, however it ends.
class BotScreen
{
public:
    BotScreen() : m_width(engine::Screen::Width()), m_height(engine::Screen::Height())
    {
        engine::Screen::SetSize(540, static_cast<int>(Bot::ScreenHeight));
    }
    ~BotScreen() { engine::Screen::SetSize(m_width, m_height); }
    BotScreen(const BotScreen&) = delete;
    BotScreen& operator=(const BotScreen&) = delete;

private:
    int m_width, m_height;
};

// The story conversation that tells a floor's start, while it is over the world.
inline bool StoryUp()
{
    framework::UIManager* ui = GameEntry::UI();
    const UGuiForm* story = ui ? UIComponentExtend::GetUIForm(*ui, UIFormType::UIConversationStory) : nullptr;
    return story && story->GetGameObject().ActiveInHierarchy();
}

// A new player's first start tells the floor's story before the lift lets the character out: the player reads
// it to its end, a tap on the screen for each line (a tap on a line being typed shows it whole), and plays
// on. False when no story came before the world played.
inline bool ReadTheStory(Bot& bot, double seconds = 30)
{
    if (!bot.StandUntil(
            [] { return StoryUp() || (TheWorld() && TheWorld()->gameState() == GameState::Playing); },
            seconds) ||
        !StoryUp())
        return false;
    for (int taps = 0; taps < 40 && StoryUp(); ++taps)
    {
        bot.Stand(0.7);
        // Above the speakers and their bubble, where only the story's dimmed screen takes the tap.
        if (StoryUp()) bot.TapAt({270, 200});
    }
    return bot.StandUntil([] { return !StoryUp(); }, 2);
}

// A fresh first world level: the starting pile taken and the pad it pays for stood on, until the line, its
// storage and the settlement stand. False when they do not.
inline bool ReachTheFirstLine(Bot& bot)
{
    GameManager* gm = TheWorld();
    bot.WalkTo(bot.Local({9, 0, 25}));
    bot.StandUntil([] { return Cash() >= 160; }, 5);
    bot.WalkTo(bot.Local({6.5f, 0, 21}));
    return bot.StandUntil(
        [&]
        {
            return !LineKinds::Belts(*gm).empty() && !LineKinds::Storages(*gm).empty() &&
                   !LineKinds::Clerks(*gm).empty();
        },
        10);
}

} // namespace line_test
