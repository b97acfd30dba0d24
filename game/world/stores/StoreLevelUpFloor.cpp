// Standing on the store's pad: the count, the ring and the screen.
#include "game/world/stores/StoreLevelUpFloor.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/media/WorldArt.h"
#include "game/world/stores/StoreRows.h"

namespace Quindle
{

// Turns the player's stay on the pad into a one-shot count that ends in the upgrade screen.
// OnTriggerEnter starts two things side by side: a timer that calls TriggerComplete, and
// m_CountTime, from which Update merely draws the ring. The player's stepping off cancels the
// timer, and m_isCanTriggle keeps a finished count from starting over until there has been an
// exit. Apart from the count, the level text and icon are redrawn when the pad is enabled and when
// a StoreUpgraded event arrives.
void StoreLevelUpFloor::Awake()
{
    EventManager::Instance().AddEventListener(
        Constant::Event::StoreUpgraded,
        EventManager::EventDelegate::Bind<&StoreLevelUpFloor::OnStoreUpgraded>(this));
    m_listening = true;
}

void StoreLevelUpFloor::OnDestroy()
{
    // m_listening pairs this removal with the one registration in Awake; a delegate left behind
    // would still be bound to the destroyed pad.
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::StoreUpgraded,
            EventManager::EventDelegate::Bind<&StoreLevelUpFloor::OnStoreUpgraded>(this));
    m_listening = false;
    if (loadingTimer) loadingTimer->Cancel();
}

void StoreLevelUpFloor::OnEnable()
{
    RefreshLevel();
}

void StoreLevelUpFloor::OnStoreUpgraded(const EventArgList&)
{
    RefreshLevel();
}

void StoreLevelUpFloor::RefreshLevel()
{
    const int level = StoreRows::CurrentStoreLevel();
    if (engine::TextRenderer2D* text = textMeshPro.Get()) text->text = "LV." + std::to_string(level);
    // Without a row for this level the pad keeps the look it had.
    const DRStoreLevelConfig* row = StoreRows::Store(level);
    if (!row) return;
    if (engine::BillboardRenderer* icon = StoreIcon.Get())
        if (engine::SpritePtr s = WorldArt::Get("store_desk")) icon->sprite = s;
    // Model 1 or lower is shown in white, 2 in pale blue, 3 and above in pale gold.
    if (engine::BillboardRenderer* icon = StoreIcon.Get())
        icon->color = row->Model() <= 1   ? engine::Color::white()
                      : row->Model() == 2 ? engine::Color::FromBytes(200, 230, 255)
                                          : engine::Color::FromBytes(255, 226, 150);
}

void StoreLevelUpFloor::SetFillMat(float current, float total)
{
    // The ring takes an angle in degrees: 0.25 of 1 second gives 90. A total of zero gives an
    // empty ring rather than a division by zero.
    if (engine::FillRenderer* ring = RenderFillpercentage.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty,
                                     total > 0 ? current / total * 360 : 0);
}

void StoreLevelUpFloor::Update()
{
    // Idle lies far above the default limit, so this test also rests the ring while no count runs.
    // A running count ends here too: 0.99 plus a frame of 0.02 makes 1.01, which draws the clamped
    // full ring once, and the next frame returns early.
    if (m_CountTime > m_OpenLevUpUiTime) return;
    m_CountTime += engine::Time::DeltaTime();
    SetFillMat(std::min(m_CountTime, m_OpenLevUpUiTime), m_OpenLevUpUiTime);
}

void StoreLevelUpFloor::OnTriggerEnter(engine::Collider& other)
{
    if (!m_isCanTriggle || !other.GetGameObject().CompareTag("Player")) return;
    m_CountTime = 0;
    m_isCanTriggle = false;
    SetFillMat(0, m_OpenLevUpUiTime);
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (loadingTimer) loadingTimer->Cancel();
    // The callback keeps a Ref and asks it again when the timer fires, so a pad that is gone by
    // then is skipped.
    engine::Ref<StoreLevelUpFloor> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    loadingTimer = e->Timers().Register(
        m_OpenLevUpUiTime,
        [self]
        {
            if (StoreLevelUpFloor* f = self.Get()) f->TriggerComplete();
        },
        options);
}

void StoreLevelUpFloor::OnTriggerExit(engine::Collider& other)
{
    // Stepping off arms the pad again; only the player's leaving stops a running count.
    m_isCanTriggle = true;
    if (other.GetGameObject().CompareTag("Player") && loadingTimer)
    {
        loadingTimer->Cancel();
        loadingTimer.reset();
    }
    m_CountTime = Idle;
    SetFillMat(0, m_OpenLevUpUiTime);
}

void StoreLevelUpFloor::TriggerComplete()
{
    SetFillMat(m_OpenLevUpUiTime, m_OpenLevUpUiTime);
    m_CountTime = Idle;
    // The timer has fired, so the handle is dropped and a later exit finds nothing to cancel.
    loadingTimer.reset();
    // A screen that opened by itself while the pad filled stays in front: the upgrade waits for another step.
    if (UIComponentExtend::IsDialogShown()) return;
    framework::SettingManager& settings = ProxyManager::Settings();
    // Sits after the dialog check, so an opening that was held back does not use up the
    // first-upgrade event. The flag set here stops it from being recorded again.
    if (settings.GetInt("first_store_upgrade", 0) == 0)
    {
        AnalyticsEvents::RecordRestaurantGuide(FirstUpgradeGuideEvent);
        settings.SetInt("first_store_upgrade", 1);
    }
    ++m_openings;
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UpgradeFormId, {}, true);
}

} // namespace Quindle
