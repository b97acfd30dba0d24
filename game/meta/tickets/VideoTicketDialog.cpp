// The video tickets' introduction: the first two tickets and the floor box's showing.
#include "game/meta/tickets/VideoTicketDialog.h"

#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

void VideoTicketDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (engine::ui::Button* b = collectBtn.Get())
        FormLayout::Bind(*b, *this, &VideoTicketDialog::CollectBtnClick);
    if (engine::ui::Button* b = closeBtn.Get())
        FormLayout::Bind(*b, *this, &VideoTicketDialog::CloseBtnClick);
}

void VideoTicketDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_leaving = false;
    AnalyticsEvents::RecordAdTicketGuidePopShow();
}

void VideoTicketDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    ProxyManager::Settings().SetBool(Constant::Setting::IsFirstGuideTicket, false);
}

void VideoTicketDialog::CollectBtnClick()
{
    Leave();
}

void VideoTicketDialog::CloseBtnClick()
{
    Leave();
}

void VideoTicketDialog::Leave()
{
    if (m_leaving) return;
    m_leaving = true;
    // Done for good before the tickets are credited, so that the credit's write carries it: a game killed
    // after it does not open the introduction again to give two more.
    ProxyManager::Settings().SetBool(Constant::Setting::IsFirstGuideTicket, false);
    World* shownOver = WorldOf(*this);
    Close();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user && user->Level() == 1 &&
        !ProxyManager::Settings().GetBool(Constant::Setting::HasBoxOfFloorLevel2, false))
    {
        if (World* gm = shownOver)
            for (InitBoxOfFloor* spot : gm->Registry().Units<InitBoxOfFloor>())
                spot->startIE();
        Rewards::Give(Rewards::TicketRow, GiftTickets, VideoTicketTransferType::Level2Give);
    }
    AnalyticsEvents::RecordAdTicketGuidePopClick();
}

} // namespace Quindle
