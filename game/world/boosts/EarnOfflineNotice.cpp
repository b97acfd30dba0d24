// The offline earnings dialog's opener.
#include "game/world/boosts/EarnOfflineNotice.h"

#include <chrono>

#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/economy/GameOfflineManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/RewardFlights.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldScreens.h"

namespace Quindle
{

void EarnOfflineNotice::Awake()
{
    m_handler = StringEventCenter::Handler::Bind<&EarnOfflineNotice::OnOfflineNotice>(this);
    StringEventCenter::Instance().Subscribe(StringEventNames::OfflineTimesNoticeEvent, m_handler);
}

void EarnOfflineNotice::OnDestroy()
{
    StringEventCenter::Instance().Unsubscribe(StringEventNames::OfflineTimesNoticeEvent, m_handler);
}

void EarnOfflineNotice::OnOfflineNotice(engine::Object*, const StringEventArgs* args)
{
    const auto* offline = dynamic_cast<const OfflineTimeEventArgs*>(args);
    if (!offline) return;
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(offline->OfflineDuration).count();
    // A later notice replaces one still waiting: the dialog pays the last absence once.
    m_pending = seconds >= LeastAwaySeconds ? seconds : 0;
}

void EarnOfflineNotice::Update()
{
    if (m_pending <= 0) return;
    framework::UIManager* ui = GameEntry::UI();
    engine::GameObject* screens = ui ? ui->InstanceRoot() : nullptr;
    World* gm = screens ? WorldOverScreens(*screens) : nullptr;
    // It opens by itself: over no exclusive form, and not under the icons of a reward still in the air.
    if (!gm || gm->gameState() != GameState::Playing || !ui || UIComponentExtend::HasMutexUI(*ui) ||
        RewardFlights::InTheAir())
        return;
    EarnOfflineDialog::OfflineSeconds = m_pending;
    m_pending = 0;
    if (UIComponentExtend::OpenIfBuilt(UIFormType::EarnOfflineDialog)) ++m_opened;
}

} // namespace Quindle
