// One lightning bolt between two points: it grows point by point from its start, flares up, then thins and
// fades. The colour bomb's combos show one from the bomb to every candy it strikes; a bolt that reaches
// its target can light the target's glow.
#pragma once

#include <random>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"

namespace engine
{
class LineRenderer;
class SpriteRenderer;
} // namespace engine

namespace Quindle
{

// The glow round a candy: its material's "_Emission2" colour, bright while on and opaque black while off;
// a glow picture under the candy, when there is one, shows the same.
class ChangeOutline : public engine::Component
{
public:
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Color brightColor = engine::Color(1, 0.95f, 0.6f, 1);

    void SetOutline(bool isEnable);
    bool IsLit() const { return m_lit; }

protected:
    void OnEnable() override { SetOutline(false); }

private:
    bool m_lit = false;
};

class Flash : public engine::Component
{
public:
    bool autoStart = false;
    engine::Ref<ChangeOutline> tileOutline;
    engine::Vector3 startPos{1, 0, 0};
    engine::Vector3 endPos{-1, 0, 0};
    engine::Ref<engine::LineRenderer> lineRenderer;
    int pointNumber = 5;
    float widthMultiplier = 1;
    int normalPhaseCount = 15;
    int endPhaseCount = 3;
    float offset = 0.1f;
    float delay = 0.1f;

    // Starts the bolt afresh: one still running is stopped first, its line cleared.
    void Show();
    void SetAlpha(float alpha);
    void SetEndAlpha(float alpha);
    // The bolt's own random stream (the board's is never drawn from for a look).
    void Seed(std::uint32_t seed) { m_random.seed(seed); }
    bool Running() const { return m_running; }
    // The wait after growth step i (1-based) of a bolt of n inner points.
    static float GrowWait(int i, int n);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine PlayLightning();
    float Random01();

    std::minstd_rand m_random{7u};
    bool m_running = false;
};

} // namespace Quindle
