// Broad phase on a grid of ground cells, exact tests of the ground shapes, and the trigger contact calls.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine
{

namespace
{
// The cell's x fills the high 32 bits and z the low 32. Going through uint32 stops a negative z
// from spreading its sign bits over x: cell (1, -1) becomes 0x00000001FFFFFFFF. SyncTransforms
// takes the key apart again in cellOf, so the two must change together.
constexpr std::int64_t CellKey(int x, int z)
{
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

// The same key for both orders of the pair, with the smaller serial in the high half: (7, 3) and
// (3, 7) both give 3 in the high half and 7 in the low. Step relies on this to recognise a contact
// from one step to the next.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b)
{
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// The comparisons are strict, so volumes that merely touch do not overlap. The exact tests below
// keep the same rule.
bool BoundsOverlap(const WorldShape& a, const WorldShape& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
           a.min.z < b.max.z && b.min.z < a.max.z;
}

// Gap between two intervals on one axis, 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1)
{
    // At most one of the two differences is positive. For [0, 2] and [5, 6] they are 5 - 2 = 3 and
    // 0 - 6 = -6, so the gap is 3.
    return std::max({0.0f, b0 - a1, a0 - b1});
}

// A point of the ground plane in a box's own axes.
void ToBoxLocal(const WorldShape& box, float x, float z, float& lx, float& lz)
{
    const float dx = x - box.center.x, dz = z - box.center.z;
    // The box's x axis lies along (cosYaw, -sinYaw) in world x and z, and its z axis along
    // (sinYaw, cosYaw); these are the dot products with both. With cosYaw 0 and sinYaw 1, a point
    // at offset (0, -1) comes out at local (1, 0).
    lx = box.cosYaw * dx - box.sinYaw * dz;
    lz = box.sinYaw * dx + box.cosYaw * dz;
}

// Both segments are vertical, so their shortest distance is made of the distance on the ground and
// the gap between their height ranges. Squares are compared to spare the root.
bool RoundRound(const WorldShape& a, const WorldShape& b)
{
    const float dx = a.center.x - b.center.x, dz = a.center.z - b.center.z;
    const float dy = Gap(a.y0, a.y1, b.y0, b.y1);
    const float r = a.radius + b.radius;
    return dx * dx + dz * dz + dy * dy < r * r;
}

bool RoundBox(const WorldShape& round, const WorldShape& box)
{
    float lx, lz;
    ToBoxLocal(box, round.center.x, round.center.z, lx, lz);
    // How far the centre lies beyond the box's side, 0 when it is within. With half.x 1 and lx 1.3
    // the excess is 0.3; if the other two are 0, a radius of 0.5 overlaps, as 0.09 < 0.25.
    const float dx = std::max(std::fabs(lx) - box.half.x, 0.0f);
    const float dz = std::max(std::fabs(lz) - box.half.z, 0.0f);
    const float dy = Gap(round.y0, round.y1, box.center.y - box.half.y, box.center.y + box.half.y);
    return dx * dx + dz * dz + dy * dy < round.radius * round.radius;
}

// Separating axes of two rectangles on the ground.
bool BoxBox(const WorldShape& a, const WorldShape& b)
{
    // Both boxes stand upright, so height is settled by itself and the rest is a problem of two
    // rectangles on the ground.
    if (a.center.y - a.half.y >= b.center.y + b.half.y || b.center.y - b.half.y >= a.center.y + a.half.y)
        return false;
    // Each row is one of the box's own axes in world x and z: first its x axis, then its z axis.
    // They have unit length, which keeps the projections below in world units.
    const float ax[2][2] = {{a.cosYaw, -a.sinYaw}, {a.sinYaw, a.cosYaw}};
    const float bx[2][2] = {{b.cosYaw, -b.sinYaw}, {b.sinYaw, b.cosYaw}};
    const float dx = b.center.x - a.center.x, dz = b.center.z - a.center.z;
    const float* axes[4] = {ax[0], ax[1], bx[0], bx[1]};
    for (const float* n : axes)
    {
        // Half the length of the shadow a rectangle throws on the axis n: each half size times how
        // much its direction runs along n.
        const auto project = [n](const float(&m)[2][2], const Vector3& half)
        {
            return std::fabs(m[0][0] * n[0] + m[0][1] * n[1]) * half.x +
                   std::fabs(m[1][0] * n[0] + m[1][1] * n[1]) * half.z;
        };
        const float dist = std::fabs(dx * n[0] + dz * n[1]);
        // One axis on which the shadows do not overlap proves the boxes apart. Unturned boxes of
        // half size 1 with centres 3 apart along x separate on the first axis, since 3 >= 1 + 1.
        if (dist >= project(ax, a.half) + project(bx, b.half)) return false;
    }
    return true;
}

bool IsRound(const WorldShape& s)
{
    return s.shape != ColliderShape::Box;
}

// Ray against a ball of radius r at c: the entering distance, when the origin is outside.
bool RayBall(Vector3 o, Vector3 d, Vector3 c, float r, float& t)
{
    // Solves |m + d * t| = r for t, which in this short form needs d of unit length. From 5 units
    // away, straight at a ball of radius 1: b = -5, cc = 24, disc = 1 and t = 4.
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = Vector3::Dot(m, m) - r * r;
    // cc is not positive when the origin is inside or on the ball; b > 0 means the ray leads away
    // from the centre. Neither case has an entry point ahead.
    if (cc <= 0) return false;
    if (b > 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}
} // namespace

// The cheap bounds test comes first and turns away distant pairs before the exact tests. RoundBox
// wants the round shape as its first argument, hence the swapped call when only b is round.
bool PhysicsWorld::Overlaps(const WorldShape& a, const WorldShape& b)
{
    if (!BoundsOverlap(a, b)) return false;
    if (IsRound(a) && IsRound(b)) return RoundRound(a, b);
    if (IsRound(a)) return RoundBox(a, b);
    if (IsRound(b)) return RoundBox(b, a);
    return BoxBox(a, b);
}

// Finds where a ray enters the shape from outside, no farther than maxDistance. An origin inside
// the shape gives no hit. The direction d must have unit length for the round shapes. t and normal
// are written only when the result is true.
bool PhysicsWorld::RayShape(const WorldShape& s, Vector3 o, Vector3 d, float maxDistance, float& t,
                            Vector3& normal)
{
    if (s.shape == ColliderShape::Box)
    {
        // Slabs in the box's own axes.
        float lox, loz, ldx, ldz;
        ToBoxLocal(s, o.x, o.z, lox, loz);
        // A direction is turned like a point but not shifted by the box's centre, so ToBoxLocal
        // does not serve here.
        ldx = s.cosYaw * d.x - s.sinYaw * d.z;
        ldz = s.sinYaw * d.x + s.cosYaw * d.z;
        const float lo[3] = {lox, o.y - s.center.y, loz};
        const float ld[3] = {ldx, d.y, ldz};
        const float h[3] = {s.half.x, s.half.y, s.half.z};
        if (std::fabs(lo[0]) < h[0] && std::fabs(lo[1]) < h[1] && std::fabs(lo[2]) < h[2]) return false;
        // tmin is the latest entry into a slab and tmax the earliest exit; starting them at 0 and
        // maxDistance limits the search to the stretch of ray asked for.
        float tmin = 0, tmax = maxDistance;
        int axis = -1;
        float sign = 0;
        for (int i = 0; i < 3; ++i)
        {
            // A ray running parallel to a pair of faces never crosses them: it misses when it
            // starts outside them, and otherwise this axis sets no limit. Leaving here also avoids
            // dividing by almost zero.
            if (std::fabs(ld[i]) < 1e-8f)
            {
                if (std::fabs(lo[i]) > h[i]) return false;
                continue;
            }
            // Distances to the lower and upper face. With h = 1, lo = -3 and ld = 1 they are 2 and
            // 4, and the entered face looks down the axis (-1). With lo = 3 and ld = -1 they are 4
            // and 2, so they are swapped and the sign becomes +1.
            float t0 = (-h[i] - lo[i]) / ld[i];
            float t1 = (h[i] - lo[i]) / ld[i];
            float enterSign = -1;
            if (t0 > t1)
            {
                std::swap(t0, t1);
                enterSign = 1;
            }
            if (t0 > tmin)
            {
                tmin = t0;
                axis = i;
                sign = enterSign;
            }
            tmax = std::min(tmax, t1);
            // The ray would enter one slab only after leaving another, or after maxDistance, so it
            // misses the box.
            if (tmin > tmax) return false;
        }
        // No slab was entered ahead of the origin, so there is no face whose normal could be
        // given.
        if (axis < 0) return false;
        t = tmin;
        // The entered face's normal, back in world axes.
        Vector3 ln{axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
        // The opposite turn to ToBoxLocal. Height is untouched because boxes turn only about y.
        normal = {s.cosYaw * ln.x + s.sinYaw * ln.z, ln.y, -s.sinYaw * ln.x + s.cosYaw * ln.z};
        return true;
    }
    // Upright capsule (a sphere is one of no length): the side, then the two ends.
    const float r = s.radius;
    const float ox = o.x - s.center.x, oz = o.z - s.center.z;
    {
        const float inSide = ox * ox + oz * oz;
        // The point of the segment nearest the origin, to tell whether the ray starts inside or on
        // the surface.
        const float yc = std::clamp(o.y, s.y0, s.y1);
        const float dy = o.y - yc;
        if (inSide + dy * dy <= r * r) return false;
    }
    float best = std::numeric_limits<float>::max();
    Vector3 bestNormal;
    const float a = d.x * d.x + d.z * d.z;
    // A vertical ray cannot enter through the side, and a sphere has no side; for both, the two
    // ends below are enough. The check also keeps a, the divisor further down, away from zero.
    if (a > 1e-10f && s.y1 > s.y0)
    {
        const float b = ox * d.x + oz * d.z;
        const float c = ox * ox + oz * oz - r * r;
        const float disc = b * b - a * c;
        // Here c > 0 means the origin is outside the endless cylinder around the segment. From
        // within it the side cannot be entered, only an end.
        if (disc >= 0 && c > 0)
        {
            const float tt = (-b - std::sqrt(disc)) / a;
            const float y = o.y + d.y * tt;
            // The crossing counts only between the segment's ends; above and below them the
            // surface belongs to the end balls.
            if (tt >= 0 && y >= s.y0 && y <= s.y1)
            {
                best = tt;
                bestNormal = Vector3{ox + d.x * tt, 0, oz + d.z * tt} / r;
            }
        }
    }
    // The ends are tested as whole balls. The half hidden inside the capsule does no harm: a ray
    // reaching it from outside has already entered through the side or the other ball, and the
    // smaller distance wins.
    for (const float yEnd : {s.y0, s.y1})
    {
        float tt;
        const Vector3 c{s.center.x, yEnd, s.center.z};
        if (RayBall(o, d, c, r, tt) && tt < best)
        {
            best = tt;
            bestNormal = ((o + d * tt) - c) / r;
        }
    }
    // best is still the largest float when nothing was hit, so this covers a miss as well as a hit
    // too far away.
    if (best > maxDistance) return false;
    t = best;
    normal = bestNormal;
    return true;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : m_engine(engine)
{
    // All bits set: each layer meets each other layer until IgnoreLayerCollision clears a bit.
    std::fill(std::begin(m_layerMatrix), std::end(m_layerMatrix), 0xffffffffu);
    // The hook keeps a pointer to this world, so the destructor has to remove it before the world
    // goes.
    m_hook = m_engine.AddHook(FramePhase::FixedStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
    m_engine.RemoveHook(m_hook);
    // Colliders can outlive the world. With their indices reset, IsRegistered turns false and Add,
    // which skips colliders that have an index, will take them again.
    for (Collider* c : m_colliders)
        c->m_worldIndex = c->m_entryIndex = -1;
}

// Needs a current engine: the pointer is used without a test, unlike in Collider::OnEnable.
PhysicsWorld& PhysicsWorld::Current()
{
    return Engine::Current()->Service<PhysicsWorld>();
}

// Adding a collider twice has no effect. Queries and contacts find a new one only after the next
// SyncTransforms has given it an entry.
void PhysicsWorld::Add(Collider& collider)
{
    if (collider.m_worldIndex >= 0) return;
    collider.m_worldIndex = static_cast<std::int32_t>(m_colliders.size());
    collider.m_entryIndex = -1;
    m_colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    const std::int32_t i = collider.m_worldIndex;
    if (i < 0) return;
    // The last collider takes the freed place, so removal costs the same however many there are:
    // removing index 1 of five moves index 4 to 1. The order of m_colliders therefore means
    // nothing, and contacts are ordered by serial instead.
    Collider* last = m_colliders.back();
    m_colliders[static_cast<std::size_t>(i)] = last;
    last->m_worldIndex = i;
    m_colliders.pop_back();
    // The entry is emptied, not erased, because the grid refers to entries by index.
    // ForEachCandidate passes over entries without a collider.
    if (collider.m_entryIndex >= 0 && collider.m_entryIndex < static_cast<std::int32_t>(m_entries.size()))
        m_entries[static_cast<std::size_t>(collider.m_entryIndex)].collider = nullptr;
    // Must come last: when the removed collider is itself the last one, the move above has just
    // written its index back.
    collider.m_worldIndex = collider.m_entryIndex = -1;
}

// Works on both layers' rows, because Step looks only at the row of the collider it scans from. A
// set bit means the two layers may meet. Only trigger contacts use this table; queries go by their
// own layer mask. Layers outside 0 to 31 are ignored.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    const auto set = [ignore](std::uint32_t& row, int bit)
    {
        if (ignore)
            row &= ~(1u << bit);
        else
            row |= 1u << bit;
    };
    set(m_layerMatrix[layerA], layerB);
    set(m_layerMatrix[layerB], layerA);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const
{
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (m_layerMatrix[layerA] & (1u << layerB)) == 0;
}

// Gives the first and last cell on each axis, both inclusive. Entries and queries both get their
// cells here, so they agree only as long as cellSize is the same for both.
void PhysicsWorld::CellRange(const Vector3& min, const Vector3& max, int& x0, int& z0, int& x1, int& z1) const
{
    const float inv = 1.0f / std::max(cellSize, 0.01f);
    // Far-away values are clamped so that a stray collider cannot make the cell loops endless.
    const auto cell = [inv](float v)
    { return static_cast<int>(std::floor(std::clamp(v * inv, -1.0e6f, 1.0e6f))); };
    // Rounding down matters below zero: with cells of 2, the value -0.5 is in cell -1, while a
    // plain cast would put it in cell 0 along with +0.5.
    x0 = cell(min.x);
    z0 = cell(min.z);
    x1 = cell(max.x);
    z1 = cell(max.z);
}

// Takes a fresh snapshot of the registered colliders and files each under the ground cells its
// bounds cover. Queries test the shapes stored here, so a transform moved afterwards is seen only
// at the next call.
void PhysicsWorld::SyncTransforms()
{
    m_entries.clear();
    m_grid.clear();
    int gx0 = std::numeric_limits<int>::max(), gz0 = gx0;
    int gx1 = std::numeric_limits<int>::min(), gz1 = gx1;
    for (Collider* c : m_colliders)
    {
        const WorldShape& shape = c->CachedWorldShape();
        // Infinite or not-a-number bounds have no cell. Such a collider stays registered but has
        // no entry, so nothing finds it until its bounds are finite again.
        if (!std::isfinite(shape.min.x) || !std::isfinite(shape.max.x) || !std::isfinite(shape.min.z) ||
            !std::isfinite(shape.max.z) || !std::isfinite(shape.min.y) || !std::isfinite(shape.max.y))
        {
            c->m_entryIndex = -1;
            continue;
        }
        Entry e;
        e.collider = c;
        e.body = c->AttachedRigidbody();
        e.shape = shape;
        e.layer = std::clamp(c->GetGameObject().GetLayer(), 0, 31);
        e.serial = c->m_serial;
        e.trigger = c->isTrigger;
        const int index = static_cast<int>(m_entries.size());
        c->m_entryIndex = index;
        m_entries.push_back(e);
        int x0, z0, x1, z1;
        CellRange(shape.min, shape.max, x0, z0, x1, z1);
        // Huge colliders (a whole floor) go into few cells by growing their cells' size: cap the count.
        if (static_cast<std::int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > 4096)
        {
            x1 = std::min(x1, x0 + 63);
            z1 = std::min(z1, z0 + 63);
        }
        // The rectangle of all cells in use, which becomes the extent of the dense table.
        gx0 = std::min(gx0, x0);
        gz0 = std::min(gz0, z0);
        gx1 = std::max(gx1, x1);
        gz1 = std::max(gz1, z1);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                m_grid.emplace_back(CellKey(x, z), index);
    }
    // A dense table when the cells in use span a range not much bigger than the entries they hold; else
    // the pairs sorted by key.
    const std::int64_t cells = m_grid.empty() ? 0
                                              : (static_cast<std::int64_t>(gx1) - gx0 + 1) *
                                                    (static_cast<std::int64_t>(gz1) - gz0 + 1);
    // The table may have 16384 cells (128 by 128) in any case, or four per stored pair: 10000
    // pairs allow 40000 cells. Counting in 64 bits matters, as cell numbers reach a million either
    // way and their product exceeds 32 bits.
    m_dense = cells <= std::max<std::int64_t>(16384, 4 * static_cast<std::int64_t>(m_grid.size()));
    if (!m_dense)
    {
        // Sorting by key and then index puts the entries of one cell side by side, as the binary
        // search in ForEachCandidate needs.
        std::sort(m_grid.begin(), m_grid.end());
        return;
    }
    // An empty grid gives a table of width and height 0, which leaves the query loops nothing to
    // visit.
    m_gridX0 = m_grid.empty() ? 0 : gx0;
    m_gridZ0 = m_grid.empty() ? 0 : gz0;
    m_gridW = m_grid.empty() ? 0 : gx1 - gx0 + 1;
    m_gridH = m_grid.empty() ? 0 : gz1 - gz0 + 1;
    // One more than there are cells, so that the last cell also finds its end in the element after
    // it.
    m_cellStart.assign(static_cast<std::size_t>(cells) + 1, 0);
    const auto cellOf = [this](std::int64_t key)
    {
        // Undoes CellKey, then numbers the cells column by column along z. In a table starting at
        // (-2, 5) with height 4, cell (-1, 7) becomes 1 * 4 + 2 = 6.
        const int x = static_cast<int>(key >> 32);
        const int z = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
        return static_cast<std::size_t>(x - m_gridX0) * static_cast<std::size_t>(m_gridH) +
               static_cast<std::size_t>(z - m_gridZ0);
    };
    // Counting sort: the pairs were made in ascending entry order, and placing them in that order keeps it.
    for (const auto& [key, index] : m_grid)
        ++m_cellStart[cellOf(key) + 1];
    // Running sums turn counts into starts. Cells holding 2, 0 and 3 entries give 0, 2, 0, 3 and
    // then 0, 2, 2, 5. Placing the entries moves this to 2, 2, 5, 5, and the shift at the end
    // restores 0, 2, 2, 5.
    for (std::size_t i = 1; i < m_cellStart.size(); ++i)
        m_cellStart[i] += m_cellStart[i - 1];
    m_cellEntries.resize(m_grid.size());
    for (const auto& [key, index] : m_grid)
        m_cellEntries[static_cast<std::size_t>(m_cellStart[cellOf(key)]++)] = index;
    // Each start moved to the next cell's: shift back.
    for (std::size_t i = m_cellStart.size() - 1; i > 0; --i)
        m_cellStart[i] = m_cellStart[i - 1];
    m_cellStart[0] = 0;
}

// Calls f once for each entry filed in a cell the bounds touch; f still has to test the shapes
// themselves. f must not start another query or sync, since both the stamp and the entries are
// shared.
template <typename F> void PhysicsWorld::ForEachCandidate(const Vector3& min, const Vector3& max, F&& f)
{
    ++m_queryStamp;
    int x0, z0, x1, z1;
    CellRange(min, max, x0, z0, x1, z1);
    x1 = std::min(x1, x0 + 255);
    z1 = std::min(z1, z0 + 255);
    const auto visit = [&](int index)
    {
        Entry& e = m_entries[static_cast<std::size_t>(index)];
        // An entry covering several cells turns up once in each; its stamp shows that this query
        // has already had it.
        if (e.stamp == m_queryStamp) return;
        e.stamp = m_queryStamp;
        if (!e.collider) return;
        f(e, index);
    };
    if (m_dense)
    {
        // Only the cells inside the table hold anything.
        x0 = std::max(x0, m_gridX0);
        z0 = std::max(z0, m_gridZ0);
        x1 = std::min(x1, m_gridX0 + m_gridW - 1);
        z1 = std::min(z1, m_gridZ0 + m_gridH - 1);
        for (int x = x0; x <= x1; ++x)
        {
            const std::size_t row =
                static_cast<std::size_t>(x - m_gridX0) * static_cast<std::size_t>(m_gridH);
            for (int z = z0; z <= z1; ++z)
            {
                const std::size_t cell = row + static_cast<std::size_t>(z - m_gridZ0);
                const int end = m_cellStart[cell + 1];
                for (int k = m_cellStart[cell]; k < end; ++k)
                    visit(m_cellEntries[static_cast<std::size_t>(k)]);
            }
        }
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
        {
            const std::int64_t key = CellKey(x, z);
            // Entry indices start at 0, so a pair with -1 sorts before all the entries of this
            // cell and the search lands on its first.
            auto it = std::lower_bound(m_grid.begin(), m_grid.end(), std::make_pair(key, -1));
            for (; it != m_grid.end() && it->first == key; ++it)
                visit(it->second);
        }
}

// Whether a query may report this entry. Activity and layer are read from the live collider, while
// the trigger flag is the one stored at the last sync.
bool PhysicsWorld::Accepts(const Entry& e, int layerMask, QueryTriggerInteraction triggers) const
{
    if (!e.collider || !e.collider->IsActiveAndEnabled()) return false;
    // The layer as it is now: a query right after a layer change sees it.
    const int layer = std::clamp(e.collider->GetGameObject().GetLayer(), 0, 31);
    // Layer 3 is tested with bit value 8. The unsigned types keep the shift to bit 31 well
    // defined.
    if ((static_cast<std::uint32_t>(layerMask) & (1u << layer)) == 0) return false;
    return !(e.trigger && triggers == QueryTriggerInteraction::Ignore);
}

// One fixed step: refresh the grid, collect the overlapping pairs, compare them with those of the
// last step, and only then call the listeners, so that no listener runs while entries are being
// scanned.
void PhysicsWorld::Step()
{
    // A listener may cause another step from inside its call; that step is skipped, because it
    // would replace the event list being walked.
    if (m_stepping) return;
    m_stepping = true;
    SyncTransforms();
    m_found.clear();
    m_pairTests = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& mover = m_entries[i];
        // Only colliders with a body start a scan, so two without one are never compared, however
        // they overlap.
        if (!mover.body) continue;
        ForEachCandidate(mover.shape.min, mover.shape.max,
                         [&](Entry& other, int j)
                         {
                             if (static_cast<std::size_t>(j) == i) return;
                             // Two solid colliders produce no contact; at least one must be a
                             // trigger.
                             if (!mover.trigger && !other.trigger) return;
                             // Colliders carried by the same body do not meet each other.
                             if (other.body == mover.body) return;
                             // Two movers meet in both scans: keep the one from the lower index.
                             if (other.body && static_cast<std::size_t>(j) < i) return;
                             if ((m_layerMatrix[mover.layer] & (1u << other.layer)) == 0) return;
                             ++m_pairTests;
                             if (!Overlaps(mover.shape, other.shape)) return;
                             // Stored as Refs because the contact is kept until the next step, by
                             // which time either collider may have been destroyed.
                             m_found.push_back({PairKey(mover.serial, other.serial),
                                                Ref<Collider>(mover.collider),
                                                Ref<Collider>(other.collider)});
                         });
    }
    // Key order makes the calls follow the colliders' serials rather than their places in
    // m_colliders, and the comparison below needs both lists sorted the same way.
    std::sort(m_found.begin(), m_found.end(),
              [](const Contact& a, const Contact& b) { return a.key < b.key; });
    m_found.erase(std::unique(m_found.begin(), m_found.end(),
                              [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                  m_found.end());

    // New, kept and lost contacts from the sorted lists of the last step and of this one.
    m_events.clear();
    // Walks both lists together, always taking the smaller key. With 3 and 5 from the last step
    // and 5 and 8 from this one, 3 becomes Exit, 5 Stay and 8 Enter.
    std::size_t i = 0, j = 0;
    while (i < m_contacts.size() || j < m_found.size())
    {
        if (j == m_found.size() || (i < m_contacts.size() && m_contacts[i].key < m_found[j].key))
        {
            const Contact& lost = m_contacts[i++];
            Collider* a = lost.a.Get();
            Collider* b = lost.b.Get();
            // A collider that was switched off or destroyed leaves without a call.
            if (a && b && a->IsRegistered() && b->IsRegistered())
                m_events.push_back({EventKind::Exit, lost.a, lost.b});
        }
        else if (i == m_contacts.size() || m_found[j].key < m_contacts[i].key)
        {
            m_events.push_back({EventKind::Enter, m_found[j].a, m_found[j].b});
            ++j;
        }
        else
        {
            m_events.push_back({EventKind::Stay, m_found[j].a, m_found[j].b});
            ++i;
            ++j;
        }
    }
    // Done before the calls, so the new contacts are already in place when listeners run.
    m_contacts.swap(m_found);
    // The calls may switch colliders off or destroy objects: every call checks its two colliders again.
    for (const Event& e : m_events)
        Dispatch(e);
    m_events.clear();
    m_stepping = false;
}

void PhysicsWorld::Dispatch(const Event& e)
{
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    Notify(*a, *b, e.kind);
    // Looked up again because the first side's listeners may have destroyed either collider; the
    // second side then hears nothing.
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b) return;
    Notify(*b, *a, e.kind);
}

void PhysicsWorld::Notify(Collider& self, Collider& other, EventKind kind)
{
    // The collider's own object hears first, then the object of the body that carries it. Who they are is
    // gathered again only once components have come or gone, or the collider has another body.
    Rigidbody* body = self.AttachedRigidbody();
    if (self.m_listenersEpoch != GameObject::ComponentsEpoch() || self.m_listenersBody != body)
    {
        self.m_listeners.clear();
        GameObject& go = self.GetGameObject();
        const auto collect = [&self](GameObject& owner)
        {
            // TriggerListener is a separate base beside Component, so dynamic_cast is what tells
            // which components listen.
            for (const auto& c : owner.Components())
                if (auto* l = dynamic_cast<TriggerListener*>(c.get()))
                    self.m_listeners.push_back({Ref<Component>(c.get()), l});
        };
        collect(go);
        // When the body sits on the collider's own object, collecting again would make its
        // listeners hear each contact twice.
        if (body && &body->GetGameObject() != &go) collect(body->GetGameObject());
        self.m_listenersEpoch = GameObject::ComponentsEpoch();
        self.m_listenersBody = body;
    }
    // A copy: the calls may add components or destroy this collider.
    m_listeners.assign(self.m_listeners.begin(), self.m_listeners.end());
    Ref<Collider> otherRef(other);
    for (const Collider::Listener& entry : m_listeners)
    {
        Component* c = entry.component.Get();
        Collider* o = otherRef.Get();
        // Tested before each call, since an earlier listener may have destroyed or switched off a
        // later one, or destroyed the other collider.
        if (!c || !o || !c->IsActiveAndEnabled()) continue;
        TriggerListener* l = entry.listener;
        switch (kind)
        {
        case EventKind::Enter:
            l->OnTriggerEnter(*o);
            break;
        case EventKind::Stay:
            l->OnTriggerStay(*o);
            break;
        case EventKind::Exit:
            l->OnTriggerExit(*o);
            break;
        }
    }
}

// Nearest hit along the ray among the shapes of the last sync. hit may be null when only yes or no
// is wanted, and is left untouched when nothing is hit.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit,
                           int layerMask, QueryTriggerInteraction triggers)
{
    const Vector3 d = direction.Normalized();
    // A zero direction has no unit length to offer and fails the first test. Writing the second as
    // a negated >= also turns away a distance that is not a number, along with negative ones.
    if (d.SqrMagnitude() < 0.5f || !(maxDistance >= 0) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || !std::isfinite(origin.z))
        return false;
    // An infinite maxDistance is accepted; the cap keeps the end point finite.
    const float reach = std::min(maxDistance, 1.0e5f);
    const Vector3 end = origin + d * reach;
    const Vector3 min{std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)};
    const Vector3 max{std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)};
    float best = reach;
    bool found = false;
    ForEachCandidate(min, max,
                     [&](Entry& e, int)
                     {
                         if (!Accepts(e, layerMask, triggers)) return;
                         float t;
                         Vector3 n;
                         // best goes in as the distance limit, so after each hit only shapes at
                         // least as near can pass. Of two at the same distance, the one visited
                         // later is reported.
                         if (RayShape(e.shape, origin, d, best, t, n) && t <= best)
                         {
                             best = t;
                             found = true;
                             if (hit) *hit = RaycastHit{e.collider, origin + d * t, n, t};
                         }
                     });
    return found;
}

// Appends to out without clearing it and returns only the number added, so one vector can gather
// several queries.
int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, int layerMask,
                                QueryTriggerInteraction triggers)
{
    WorldShape q;
    q.shape = ColliderShape::Sphere;
    q.center = center;
    q.radius = std::fabs(radius);
    // A sphere is a segment of no length, the form RoundRound and RoundBox expect.
    q.y0 = q.y1 = center.y;
    q.min = center - Vector3{q.radius, q.radius, q.radius};
    q.max = center + Vector3{q.radius, q.radius, q.radius};
    const std::size_t before = out.size();
    ForEachCandidate(q.min, q.max,
                     [&](Entry& e, int)
                     {
                         if (Accepts(e, layerMask, triggers) && Overlaps(q, e.shape))
                             out.push_back(e.collider);
                     });
    return static_cast<int>(out.size() - before);
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                             std::vector<Collider*>& out, int layerMask, QueryTriggerInteraction triggers)
{
    WorldShape q;
    q.shape = ColliderShape::Box;
    q.center = center;
    q.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    // Only the turn about y is used, worked out as in BoxCollider::FillShape, so a query box and a
    // box collider with the same rotation match. A right axis pointing straight up or down has no
    // heading and counts as unturned.
    const Vector3 axis = rotation * Vector3::right();
    const float len = std::hypot(axis.x, axis.z);
    q.cosYaw = len > 1e-6f ? axis.x / len : 1.0f;
    q.sinYaw = len > 1e-6f ? -axis.z / len : 0.0f;
    // Half sizes of the upright bounds around the turned box. With half sizes 2 and 1 in x and z
    // and a quarter turn (cosYaw 0, sinYaw 1), ex is 1 and ez is 2.
    const float ex = std::fabs(q.cosYaw) * q.half.x + std::fabs(q.sinYaw) * q.half.z;
    const float ez = std::fabs(q.sinYaw) * q.half.x + std::fabs(q.cosYaw) * q.half.z;
    q.min = {center.x - ex, center.y - q.half.y, center.z - ez};
    q.max = {center.x + ex, center.y + q.half.y, center.z + ez};
    const std::size_t before = out.size();
    ForEachCandidate(q.min, q.max,
                     [&](Entry& e, int)
                     {
                         if (Accepts(e, layerMask, triggers) && Overlaps(q, e.shape))
                             out.push_back(e.collider);
                     });
    return static_cast<int>(out.size() - before);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers)
{
    // Gathers all matches in a list of its own and asks only whether there were any, so it follows
    // the same filter rules as OverlapSphere.
    std::vector<Collider*> found;
    return OverlapSphere(center, radius, found, layerMask, triggers) > 0;
}

} // namespace engine
