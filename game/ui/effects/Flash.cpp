// The bolt's routine: wait, grow with ever shorter waits, flare, fade, vanish.
#include "game/ui/effects/Flash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace Quindle
{

namespace
{
// Clamping t keeps the result between a and b, so a share slightly above 1 cannot overshoot the
// target width or alpha.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Step i of a phase of `count` steps as a share of the phase; a phase of one step is its end at once.
float PhaseShare(int i, int count)
{
    // Three steps give shares 0, 0.5 and 1, so the first step repeats the phase's start value. The
    // test for more than one step also keeps the division away from zero.
    return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
}
} // namespace

void ChangeOutline::SetOutline(bool isEnable)
{
    // The state is recorded before the pictures are touched, so IsLit answers even when neither
    // renderer is set.
    m_lit = isEnable;
    const engine::Color c = isEnable ? brightColor : engine::Color(0, 0, 0, 1);
    if (engine::SpriteRenderer* r = renderer.Get()) r->GetMaterial().SetColor("_Emission2", c);
    if (engine::SpriteRenderer* g = glow.Get()) g->GetGameObject().SetActive(isEnable);
}

float Flash::GrowWait(int i, int n)
{
    const float k = static_cast<float>(i) / static_cast<float>(n + 1);
    // The fifth power keeps the wait near its start value for most of the growth and drops it at
    // the end. For n = 5, step 1 waits about 0.0214 s, step 5 about 0.0129 s and step 6 exactly
    // 0.0001 s.
    return Lerp(0.15f / static_cast<float>(n + 2), 0.0001f, k * k * k * k * k);
}

float Flash::Random01()
{
    return std::uniform_real_distribution<float>(0, 1)(m_random);
}

void Flash::SetAlpha(float alpha)
{
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->useGradient = true;
    // Every alpha key gets the same value, which also overwrites a transparent tip left by
    // SetEndAlpha.
    for (auto& key : line->colorGradient.alphaKeys)
        key.alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void Flash::SetEndAlpha(float alpha)
{
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line || line->colorGradient.alphaKeys.empty()) return;
    line->useGradient = true;
    line->colorGradient.alphaKeys.back().alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void Flash::Start()
{
    if (autoStart) Show();
}

void Flash::OnDisable()
{
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
    m_running = false;
}

void Flash::Show()
{
    StopAllRoutines();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
    // Set before the routine starts, so that the routine's own reset to false comes last.
    m_running = true;
    StartRoutine(PlayLightning());
}

engine::Routine Flash::PlayLightning()
{
    co_await engine::WaitForSeconds(delay);
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line)
    {
        m_running = false;
        co_return;
    }
    const int n = std::max(0, pointNumber);
    const float w = widthMultiplier;
    line->widthMultiplier = 0.8f * w;
    SetAlpha(0.5f);
    const engine::Vector3 position = GetTransform().GetPosition();
    // The n inner points cut the bolt into n + 1 equal segments. With the default ends and n = 5,
    // each step moves x by -2/6, about -0.333.
    const engine::Vector3 d = (endPos - startPos) * (1.0f / static_cast<float>(n + 1));
    for (int i = 1; i <= n + 1; ++i)
    {
        if (!(line = lineRenderer.Get())) co_return;
        // Points once set keep their places: the count grows and the new point is placed.
        line->SetPositionCount(i + 1);
        // Both numbers are drawn ahead of the branch, so the last step uses up two as well. For an
        // inner point they shift x by -0.375 to -0.125 and y by at most half of offset either way.
        const float r1 = Random01(), r2 = Random01();
        if (i == n + 1)
            line->SetPosition(i, endPos + position);
        else
            line->SetPosition(i, GetTransform().GetPosition() + startPos + d * static_cast<float>(i) +
                                     engine::Vector3{-0.375f + 0.25f * r2, (r1 - 0.5f) * offset, 0});
        line->SetPosition(0, startPos + position);
        // Only the last alpha key goes to 0, so the line fades out towards its growing tip; the
        // SetAlpha after the loop makes it even again.
        SetEndAlpha(0);
        co_await engine::WaitForSeconds(GrowWait(i, n));
    }
    SetAlpha(0.5f);
    // The bolt only switches the glow on. ChangeOutline itself goes dark again when it is next
    // enabled.
    if (ChangeOutline* outline = tileOutline.Get(); outline && outline->IsEnabled())
        outline->SetOutline(true);
    for (int i = 0; i < normalPhaseCount; ++i)
    {
        co_await engine::WaitForSeconds(0.015);
        const float t = PhaseShare(i, normalPhaseCount);
        if (engine::LineRenderer* l = lineRenderer.Get()) l->widthMultiplier = Lerp(0.8f * w, w, t);
        SetAlpha(Lerp(0.5f, 1, t));
    }
    for (int i = 0; i < endPhaseCount; ++i)
    {
        co_await engine::WaitForSeconds(0.02);
        // With three steps the width goes w, 0.625w, 0.25w and the alpha 1, 0.6, 0.2.
        const float t = PhaseShare(i, endPhaseCount);
        if (engine::LineRenderer* l = lineRenderer.Get()) l->widthMultiplier = Lerp(w, 0.25f * w, t);
        SetAlpha(Lerp(1, 0.2f, t));
    }
    if (engine::LineRenderer* l = lineRenderer.Get()) l->SetPositionCount(0);
    SetAlpha(0.5f);
    m_running = false;
}

} // namespace Quindle
