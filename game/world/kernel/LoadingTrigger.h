// Stand-and-wait spots: a trigger that completes after the player stood in it for a second; and the
// coming-soon collider of the last floor, with its notice.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/TUnit.h"

namespace engine::ui
{
class CanvasGroup;
}

namespace Quindle
{

class LoadingTrigger : public TUnit
{
public:
    static constexpr float StandSeconds = 1;
    engine::Ref<engine::Transform> EffectTransfNew;
    engine::Ref<engine::Transform> EffectTransfOri;
    int Completions() const { return m_completions; }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    virtual void TriggerComplete() { ++m_completions; }

protected:
    void OnDestroy() override;

private:
    engine::TimerHandle loadingTimer;
    int m_completions = 0;
};

class ComingSoonCollider : public engine::Component, public engine::TriggerListener
{
public:
    static constexpr int CD = 6000;
    static constexpr int NoticeAssetId = 10503;
    std::int64_t startTimeStamp = INT64_MIN / 2;
    int NoticesShown() const { return m_shown; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int m_shown = 0;
};

// The coming-soon notice, a pooled world label that fades in, stays two seconds and fades out.
class ComingSoonUI : public TUnit
{
public:
    void OnSpawn(PrefabPoolManager& ppm) override;

private:
    void SetAlpha(float alpha);
};

} // namespace Quindle
