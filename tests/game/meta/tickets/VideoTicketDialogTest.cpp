// The video tickets' introduction on the first floor: either button closes it and gives the first two
// tickets once, however often it is pressed while it closes; with the second floor's box used it gives none
// but still reports the press; closed by any road it is done for good. The main screen's new-user gift stays
// hidden whatever is bought.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/tickets/VideoTicketDialog.h"
#include "game/meta/vip/NewUserGiftSlot.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{

VideoTicketDialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<VideoTicketDialog*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::VideoTicketDialog))
              : nullptr;
}

int Tickets()
{
    return ProxyManager::Get<UserProxy>()->VideoTicket();
}

std::size_t Count(const char* name)
{
    return boosts_test::Recorded({name}).size();
}

} // namespace

TEST(Game_VideoTicketDialog, TheFirstFloorGivesTheFirstTwoTicketsOnceAndTheIntroductionIsDoneForGood)
{
    const auto started = boosts_test::StartAt(1, true);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    framework::SettingManager& settings = ProxyManager::Settings();
    ASSERT_TRUE(settings.GetBool(Constant::Setting::IsFirstGuideTicket, true));

    const struct
    {
        const char* name;
        bool secondFloorBoxUsed;
        bool collect;
        int given;
    } cases[] = {
        {"collected, the second floor's box still due", false, true, VideoTicketDialog::GiftTickets},
        {"crossed out, the second floor's box still due", false, false, VideoTicketDialog::GiftTickets},
        {"the second floor's box used", true, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        settings.SetBool(Constant::Setting::IsFirstGuideTicket, true);
        settings.SetBool(Constant::Setting::HasBoxOfFloorLevel2, c.secondFloorBoxUsed);
        const int before = Tickets();
        const std::size_t shows = Count("ad_ticket_guide_pop_show"),
                          clicks = Count("ad_ticket_guide_pop_click");
        ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketDialog));
        ASSERT_TRUE(rig.RunUntil([] { return Dialog() != nullptr; }, 120));
        rig.Frames(40);
        EXPECT_EQ(Count("ad_ticket_guide_pop_show"), shows + 1);
        // A second press while the dialog scales away gives nothing more.
        for (int press = 0; press < 2; ++press)
            c.collect ? Dialog()->CollectBtnClick() : Dialog()->CloseBtnClick();
        EXPECT_EQ(Tickets(), before + c.given) << "credited at the press";
        ASSERT_TRUE(rig.RunUntil([] { return Dialog() == nullptr; }, 120));
        EXPECT_EQ(Tickets(), before + c.given);
        EXPECT_EQ(Count("ad_ticket_guide_pop_click"), clicks + 1);
        EXPECT_FALSE(settings.GetBool(Constant::Setting::IsFirstGuideTicket, true));
        // The floor's reward box was shown: the camera is held on it for two seconds.
        if (c.given && !GameManager::Instance()->Registry().Units<InitBoxOfFloor>().empty())
        {
            EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Guide);
        }
        rig.Frames(3 * 60);
        EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Playing);
    }

    // Closed without a press (as the form is closed under it), it is done all the same and gives nothing.
    settings.SetBool(Constant::Setting::IsFirstGuideTicket, true);
    settings.SetBool(Constant::Setting::HasBoxOfFloorLevel2, false);
    const int before = Tickets();
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketDialog));
    ASSERT_TRUE(rig.RunUntil([] { return Dialog() != nullptr; }, 120));
    UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::VideoTicketDialog));
    rig.Frames(10);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Tickets(), before);
    EXPECT_FALSE(settings.GetBool(Constant::Setting::IsFirstGuideTicket, true));

    // The new-user gift's entrance hides on a purchase and on a change of the gift's state.
    MainFormHost* host = GameManager::Instance()->mainform;
    ASSERT_NE(host, nullptr);
    MainFormSlot* gift = host->Slot(NewUserGiftBtn::SlotName);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsShown());
    for (const int event : {Constant::Event::OnPurchaseSuccess, Constant::Event::NewUserGiftStatusChange})
    {
        gift->Show(true);
        EventManager::Instance().NotifyEvent(event);
        rig.Frames(2);
        EXPECT_FALSE(gift->IsShown()) << event;
    }
}
