// The pad inside the store that opens the store upgrade screen once the player has stood on it for a second:
// a ring fills while the player stands, and the pad shows the store's level and look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"

namespace engine
{
class BillboardRenderer;
class FillRenderer;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class StoreLevelUpFloor : public engine::Component, public engine::TriggerListener
{
public:
    static constexpr float Idle = 10000;
    static constexpr int UpgradeFormId = 10042;
    static constexpr int FirstUpgradeGuideEvent = 5;

    engine::Ref<engine::FillRenderer> RenderFillpercentage;
    engine::Ref<engine::TextRenderer2D> textMeshPro;
    engine::Ref<engine::BillboardRenderer> StoreIcon;
    float m_OpenLevUpUiTime = 1;
    float m_CountTime = Idle;
    bool m_isCanTriggle = true;

    void RefreshLevel();
    void SetFillMat(float current, float total);
    void TriggerComplete();
    int Openings() const { return m_openings; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnStoreUpgraded(const EventArgList& args);
    engine::TimerHandle loadingTimer;
    bool m_listening = false;
    int m_openings = 0;
};

} // namespace Quindle
