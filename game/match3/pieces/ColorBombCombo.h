// The shared run of every colour-bomb combo: pick the colour, mark its candies, wait, clear them, take the
// bomb away.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/model/TurnFlags.h"
#include "game/match3/pieces/BoardRef.h"
#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

class ColorBombCombo : public Combo, public std::enable_shared_from_this<ColorBombCombo>
{
public:
    // How long the lightning plays before the candies go.
    static constexpr float LightningSeconds = 1.5f;

    // Holds the combo's flag and starts the run on the long-lived routine host. The combo must be
    // owned by a shared pointer: the run keeps it alive.
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;

    // The scene flag held while the combo runs.
    virtual Scenes::Flag RunningFlag() const = 0;
    virtual bool isExplosionDelayed() const { return false; }

    // A shuffled copy: each element in turn is inserted at a random place before the end, so the
    // first element always ends up last.
    // A shuffled copy, every order equally likely, drawn from `random` (the board's random numbers, so a
    // seeded level replays the same).
    template <typename T, typename Random>
    static std::vector<T> ListRandom(const std::vector<T>& list, Random& random);

    // The bulge of a flight from `startPos` to `endPos`: the midpoint moved `offset` across the line, on
    // the upper side whichever end is the start (a vertical line gets no bulge).
    static engine::Vector3 CalcControlPos(engine::Vector3 startPos, engine::Vector3 endPos, float offset);
    // The quadratic curve through a control point, as `segmentNum` + 1 points from the start to the end
    // (the start alone for no segments).
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 startPoint,
                                                      engine::Vector3 controlPoint, engine::Vector3 endPoint,
                                                      int segmentNum);
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2);

    engine::Vector3 colorBombPos;
    CandyColor color = CandyColor::Blue;
    bool floorEffect = false;

protected:
    virtual void DelayLighting(Scenes::Board& scene);
    // Destroys the targets; this base only lets the flag go.
    virtual void DelayExplode(Scenes::Board& scene);
    virtual void UpdateColor(Scenes::Board& scene) = 0;

    // Strikes each target candy once with lightning, in a random order; two runs share the targets
    // through their marks.
    static engine::Routine FlyEffect(std::shared_ptr<ColorBombCombo> self, Scenes::BoardRef scene);

private:
    static engine::Routine ResolveInternal(std::shared_ptr<ColorBombCombo> self, Scenes::BoardRef scene,
                                           unsigned boardSerial);
};

template <typename T, typename Random>
std::vector<T> ColorBombCombo::ListRandom(const std::vector<T>& list, Random& random)
{
    std::vector<T> out = list;
    for (int index = static_cast<int>(out.size()) - 1; index > 0; --index)
    {
        const int j = random.Range(0, index + 1);
        using std::swap;
        swap(out[static_cast<std::size_t>(index)], out[static_cast<std::size_t>(j)]);
    }
    return out;
}

} // namespace Pombrel::Game::Common
