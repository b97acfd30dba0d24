// The places the tutorials point at, by name. A feature puts an anchor here when its object appears (the
// up-down lift's pad, a sleeping worker, the treasure box, a belt, a booster button, a goal, a board cell)
// and takes it away when the object goes or the step it served is done; the guides look anchors up by name.
// The registry sits below both, so no feature includes the guides and the guides need no feature to find
// their places. An anchor on a live object (a button on the screen) follows it, and is gone with it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

class GuideTargets
{
public:
    enum class Kind
    {
        Point,
        Pad,
        Belt,
        Button,
        BoardCell,
        Goal,
        Worker,
    };
    struct Anchor
    {
        Kind kind = Kind::Point;
        engine::Vector3 position;
        // The overlay's own switch of a numbered point (kept as the world hands it over).
        bool flag = false;
        // The object the anchor follows, when it is one on the screen or in the world; its position then
        // wins over `position`.
        engine::Ref<engine::Transform> node;

        // Where the anchor is now: the node's world position while it lives, else `position`.
        engine::Vector3 Where() const { return node ? node->GetPosition() : position; }
        // The node as a UI rectangle (a button, an icon), or null.
        engine::ui::RectTransform* Rect() const;
    };

    // Puts (or moves) the anchor of that name.
    static void Put(const std::string& name, Anchor anchor);
    static void Remove(const std::string& name) { Anchors().erase(name); }
    // Null when nothing of that name is there, or its node has gone.
    static const Anchor* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    // The names of every anchor of one kind, in name order.
    static std::vector<std::string> Named(Kind kind);
    // Every anchor of one kind goes (a board is taken down with its cells).
    static void RemoveAll(Kind kind);
    // Forgets every anchor (a new world, a test's fresh start).
    static void Clear() { Anchors().clear(); }

    // The world's numbered guide points (669 is the up-down lift's), each an anchor named "point <id>".
    static std::string PointName(int id) { return "point " + std::to_string(id); }
    static void PutPoint(int id, engine::Vector3 position, bool flag = false, Kind kind = Kind::Point)
    {
        Put(PointName(id), {kind, position, flag});
    }
    static void RemovePoint(int id) { Remove(PointName(id)); }
    static bool HasPoint(int id) { return Has(PointName(id)); }
    // Every numbered point goes (the world changes stage, the lift leaves); other anchors stay.
    static void RemoveAllPoints();

    // Where a step of the new-user guide points ("guide step <index>"): the pile of notes, a guide pad, the
    // car part's gear and treasury; the world puts them as the objects appear.
    static std::string StepName(int index) { return "guide step " + std::to_string(index); }
    // Every step's place goes (the world is taken down).
    static void RemoveAllSteps();

    // The hint at a sleeping worker, by the worker's object name ("worker <name>").
    static std::string WorkerName(const std::string& workerName) { return "worker " + workerName; }
    static void PutWorker(const std::string& workerName, engine::Vector3 position)
    {
        Put(WorkerName(workerName), {Kind::Worker, position});
    }
    static void RemoveWorker(const std::string& workerName) { Remove(WorkerName(workerName)); }
    static bool HasWorker(const std::string& workerName) { return Has(WorkerName(workerName)); }

private:
    struct Entry
    {
        Anchor anchor;
        // Put on a node: the anchor goes when the node does.
        bool follows = false;
        bool Gone() const { return follows && !anchor.node; }
    };
    static std::map<std::string, Entry>& Anchors();
    static void RemovePrefixed(const std::string& prefix);
};

} // namespace Quindle
