// The world's pooled bursts: the dust of a step, the sparkle where cash lands, the puff of goods landing on a
// stack, the confetti of an unlock, the glint of collected coins and the infinite-stack glow.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldEffect.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;

// One row of the table below. Effects copies it field by field into a particle system, so a new
// look needs only a new row, while a new kind of setting needs a field here and a line in the
// builder too.
struct Burst
{
    // Goes out as the entry's asset id. Rows need not stand in id order (12017 comes before
    // 12015), but two rows with the same id would push two entries under it.
    int assetId;
    // Names both the catalog entry and the root that is built. Like sprite it is a bare pointer,
    // so the text must outlive the builders that keep it, as string literals do.
    const char* name;
    const char* sprite;
    // Drives three things: the size of the opening burst, the particle cap and, for a looping row,
    // the steady rate.
    int count;
    // Three ranges of one type side by side: values given in the wrong order would still compile.
    engine::MinMax speed, life, size;
    engine::ParticleShape shape;
    // Every row ends at alpha 0, so the particles fade out over their life and don't vanish at
    // once.
    engine::Color start, end;
    // FX_SpeedUp and FX_StackGlow use a negative value, which pulls the opposite way to the
    // positive rows; 0 leaves the particles to their start speed.
    float gravity;
    bool loop;
    engine::render::BlendMode blend;
};

// Rows are filled by position, so the values must follow the field order of Burst. FX_SlapCoins,
// FX_SlapDiamond and FX_SlapCash differ only in id, name and colours; a change to their motion has
// to be made in all three to keep them alike.
const Burst kBursts[] = {
    {12001,
     "FX_Dust",
     "fx_dust",
     6,
     {0.5f, 1.2f},
     {0.3f, 0.5f},
     {0.3f, 0.5f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(235, 225, 205, 220),
     engine::Color::FromBytes(235, 225, 205, 0),
     0,
     false,
     engine::render::BlendMode::Alpha},
    {12002,
     "FX_CashLand",
     "fx_spark",
     8,
     {1.5f, 3},
     {0.25f, 0.45f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 236, 120),
     engine::Color::FromBytes(255, 200, 40, 0),
     4,
     false,
     engine::render::BlendMode::Additive},
    {12004,
     "FX_ItemLand",
     "fx_puff",
     5,
     {0.5f, 1},
     {0.2f, 0.3f},
     {0.2f, 0.3f},
     engine::ParticleShape::Circle,
     engine::Color(1, 1, 1, 0.9f),
     engine::Color(1, 1, 1, 0),
     0,
     false,
     engine::render::BlendMode::Alpha},
    {12005,
     "FX_Unlock",
     "fx_confetti",
     36,
     {3, 6},
     {0.8f, 1.3f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 255, 255),
     engine::Color::FromBytes(255, 255, 255, 0),
     7,
     false,
     engine::render::BlendMode::Alpha},
    {12006,
     "FX_Collect",
     "fx_spark",
     4,
     {0.8f, 1.6f},
     {0.2f, 0.3f},
     {0.15f, 0.25f},
     engine::ParticleShape::Sphere,
     engine::Color::FromBytes(255, 250, 180),
     engine::Color::FromBytes(255, 220, 80, 0),
     0,
     false,
     engine::render::BlendMode::Additive},
    {12007,
     "FX_SlapPuff",
     "fx_puff",
     6,
     {0.6f, 1.4f},
     {0.25f, 0.4f},
     {0.25f, 0.4f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 255, 255, 230),
     engine::Color::FromBytes(255, 255, 255, 0),
     0,
     false,
     engine::render::BlendMode::Alpha},
    {12009,
     "FX_SpeedUp",
     "fx_arrow_up",
     5,
     {1.2f, 2.0f},
     {0.5f, 0.7f},
     {0.25f, 0.4f},
     engine::ParticleShape::Circle,
     engine::Color::FromBytes(120, 240, 110),
     engine::Color::FromBytes(120, 240, 110, 0),
     -3,
     false,
     engine::render::BlendMode::Alpha},
    {12010,
     "FX_Hire",
     "fx_confetti",
     30,
     {2.5f, 5},
     {0.7f, 1.1f},
     {0.2f, 0.32f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(150, 255, 170),
     engine::Color::FromBytes(90, 220, 255, 0),
     6,
     false,
     engine::render::BlendMode::Alpha},
    {12011,
     "FX_SlapCoins",
     "fx_spark",
     8,
     {1.5f, 3},
     {0.3f, 0.5f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 236, 120),
     engine::Color::FromBytes(255, 200, 40, 0),
     4,
     false,
     engine::render::BlendMode::Additive},
    {12012,
     "FX_SlapDiamond",
     "fx_spark",
     8,
     {1.5f, 3},
     {0.3f, 0.5f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(157, 235, 255),
     engine::Color::FromBytes(157, 235, 255, 0),
     4,
     false,
     engine::render::BlendMode::Additive},
    {12013,
     "FX_SlapCash",
     "fx_spark",
     8,
     {1.5f, 3},
     {0.3f, 0.5f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(160, 240, 140),
     engine::Color::FromBytes(160, 240, 140, 0),
     4,
     false,
     engine::render::BlendMode::Additive},
    {12017,
     "FX_LevelUp",
     "fx_confetti",
     40,
     {3, 6},
     {0.8f, 1.3f},
     {0.2f, 0.35f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 226, 110),
     engine::Color::FromBytes(255, 160, 60, 0),
     6,
     false,
     engine::render::BlendMode::Alpha},
    {12015,
     "FX_HuntCatch",
     "fx_puff",
     10,
     {1.2f, 2.4f},
     {0.3f, 0.5f},
     {0.25f, 0.45f},
     engine::ParticleShape::Hemisphere,
     engine::Color::FromBytes(255, 250, 235),
     engine::Color::FromBytes(255, 250, 235, 0),
     2,
     false,
     engine::render::BlendMode::Alpha},
    {12016,
     "FX_StackGlow",
     "fx_glow",
     2,
     {0.2f, 0.5f},
     {0.8f, 1.2f},
     {0.6f, 1.0f},
     engine::ParticleShape::Sphere,
     engine::Color::FromBytes(157, 235, 255),
     engine::Color::FromBytes(157, 235, 255, 0),
     -0.5f,
     true,
     engine::render::BlendMode::Additive},
};
} // namespace

void Effects(std::vector<WorldUnitEntry>& out)
{
    for (const Burst& b : kBursts)
    {
        // The builder captures the whole row by value, so it carries its own settings whenever the
        // catalog calls it, long after this loop has moved on.
        const Burst burst = b;
        out.push_back({b.assetId, b.name, 4, true,
                       [burst](GameObject& root)
                       {
                           root.SetName(burst.name);
                           root.AddComponent<WorldEffect>();
                           auto& p = root.AddComponent<engine::ParticleSystem>();
                           p.sprite = WorldArt::Get(burst.sprite);
                           p.loop = burst.loop;
                           // A one-shot throws everything at time 0, so 0.1 is window enough; its
                           // particles still live out their own lifetime, up to 1.3 for FX_Unlock.
                           // A loop repeats in cycles of 1.
                           p.duration = burst.loop ? 1.0f : 0.1f;
                           p.bursts = {{0, burst.count}};
                           // Keeps a looping effect filled between bursts. FX_StackGlow has a
                           // count of 2, so it emits 6 per second; at a lifetime of at most 1.2
                           // that is about 7 alive from the rate.
                           if (burst.loop) p.rateOverTime = static_cast<float>(burst.count) * 3;
                           p.startSpeed = burst.speed;
                           p.startLifetime = burst.life;
                           p.startSize = burst.size;
                           // Rotation, spin and radius are not in the table: a change to them here
                           // reaches every effect.
                           p.startRotation = {0, 360};
                           p.angularVelocity = {-180, 180};
                           p.shape = burst.shape;
                           p.radius = 0.1f;
                           p.startColor = burst.start;
                           p.endColor = burst.end;
                           p.gravity = burst.gravity;
                           p.blend = burst.blend;
                           // Leaves room for four full bursts, and never less than 16. FX_Unlock
                           // gets 36 * 4 = 144, while FX_StackGlow would get 8 and is raised to
                           // 16.
                           p.maxParticles = std::max(burst.count * 4, 16);
                           p.sortingLayer = WorldLayers::Label;
                           p.sortingOrder = -1;
                       }});
    }
}

} // namespace Quindle::WorldTemplates
