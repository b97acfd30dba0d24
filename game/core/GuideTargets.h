// The places the tutorials point at, by name. A feature puts an anchor here when its object appears (the
// up-down lift's pad, a sleeping worker, the treasure box, a belt, a button, a board cell) and takes it away
// when the object goes or the step it served is done; the guides look anchors up by name. The registry sits
// below both, so no feature includes the guides and the guides need no feature to find their places.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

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
        Worker,
    };
    struct Anchor
    {
        Kind kind = Kind::Point;
        engine::Vector3 position;
        // The overlay's own switch of a numbered point (kept as the world hands it over).
        bool flag = false;
    };

    // Puts (or moves) the anchor of that name.
    static void Put(const std::string& name, Anchor anchor) { Anchors()[name] = anchor; }
    static void Remove(const std::string& name) { Anchors().erase(name); }
    // Null when nothing of that name is there.
    static const Anchor* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    // The names of every anchor of one kind, in name order.
    static std::vector<std::string> Named(Kind kind);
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

    // The hint at a sleeping worker, by the worker's object name ("worker <name>").
    static std::string WorkerName(const std::string& workerName) { return "worker " + workerName; }
    static void PutWorker(const std::string& workerName, engine::Vector3 position)
    {
        Put(WorkerName(workerName), {Kind::Worker, position});
    }
    static void RemoveWorker(const std::string& workerName) { Remove(WorkerName(workerName)); }
    static bool HasWorker(const std::string& workerName) { return Has(WorkerName(workerName)); }

private:
    static std::map<std::string, Anchor>& Anchors();
};

} // namespace Quindle
