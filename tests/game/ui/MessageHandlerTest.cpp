// The message banner: fade in, hold, fade out; the same text is not restarted; the voucher badge.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/localization/LoadedTexts.h"
#include "game/ui/MessageHandler.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
// The banner is built from a small template with the parts MessageHandler expects, then driven by
// stepping the engine by hand at 60 frames a second.
class Game_MessageHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::ui::RegisterUITemplate(
            "Assets/Test/UI/Banner.prefab",
            [](GameObject& root)
            {
                auto& banner = root.AddComponent<MessageHandler>();
                GameObject* strip = engine::ui::CreateUIObject("Strip", &root.GetTransform());
                // This is the home place of the strip; the position test expects the banner to
                // come back to (0, 400).
                engine::ui::RectOf(strip).SetAnchoredPosition({0, 400});
                banner.backgroundImage = &strip->AddComponent<engine::ui::Image>();
                banner.messageText = &engine::ui::CreateUIObject("Text", &strip->GetTransform())
                                          ->AddComponent<engine::ui::Text>();
                GameObject* ticket = engine::ui::CreateUIObject("Ticket", &root.GetTransform());
                ticket->AddComponent<engine::ui::CanvasGroup>();
                // The badge starts hidden, so finding it active later shows that the ticket
                // message switched it on.
                ticket->SetActive(false);
                banner.ticket = ticket;
                banner.ticketText = &engine::ui::CreateUIObject("Text", &ticket->GetTransform())
                                         ->AddComponent<engine::ui::Text>();
            });
        banner = engine::Instantiate("Assets/Test/UI/Banner.prefab")->GetComponent<MessageHandler>();
    }
    float Alpha() const { return banner->messageText->color.a; }
    // Frames until the banner shows nothing any more.
    int FramesUntilGone(int limit = 1000)
    {
        int n = 0;
        while (!banner->CurrentText().empty() && n < limit)
        {
            engine.Step(1.0 / 60);
            ++n;
        }
        return n;
    }
    engine::Engine engine;
    MessageHandler* banner = nullptr;
};
} // namespace

TEST_F(Game_MessageHandler, TheSameTextIsNotRestartedAndAnotherOneStartsFromTransparent)
{
    EXPECT_EQ(MessageHandler::Instance(), banner);
    banner->ShowMessage("A");
    // 30 frames are half a second, past the fade in of 20 frames and well inside the hold.
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f); // faded in within a third of a second
    // The background stops at half opacity while the text goes to full.
    EXPECT_FLOAT_EQ(banner->backgroundImage->color.a, 0.5f);
    // A restart would drop the alpha to about zero, so an alpha still at 1 shows the running
    // message was left alone.
    banner->ShowMessage("A");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    banner->ShowMessage("B");
    EXPECT_EQ(banner->messageText->text, "B");
    // The bound is not zero because a first fade step may already have run; one frame of a 20
    // frame fade adds 0.05.
    EXPECT_LT(Alpha(), 0.1f);
    // In: 1/3 s, hold: 3 s, out: 1/3 s.
    EXPECT_NEAR(FramesUntilGone() / 60.0, 3.0 + 2.0 / 3.0, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    banner->ShowMessage("A");
    EXPECT_EQ(banner->CurrentText(), "A");
}

TEST_F(Game_MessageHandler, AZeroDurationFadesInAndStraightOut)
{
    // The duration covers the hold alone. With 0 the two fades of a third of a second remain,
    // about 40 frames in all.
    banner->ShowMessage("quick", 0);
    EXPECT_NEAR(FramesUntilGone() / 60.0, 2.0 / 3.0, 0.05);
}

TEST_F(Game_MessageHandler, TheMessageMovesToAPlaceAndBackHome)
{
    // The background's rect is the part that moves, and the text follows as its child. The
    // reference cast throws if the transform is not a RectTransform.
    auto& strip = dynamic_cast<engine::ui::RectTransform&>(banner->backgroundImage->GetTransform());
    banner->ShowMessageAtPosition("here", {10, 20});
    EXPECT_EQ(strip.GetAnchoredPosition(), engine::Vector2(10, 20));
    // A plain message after a placed one has to restore the strip's own position, or it would stay
    // at (10, 20).
    banner->ShowMessage("home");
    EXPECT_EQ(strip.GetAnchoredPosition(), engine::Vector2(0, 400));
}

TEST_F(Game_MessageHandler, TheVoucherBadgeShowsItsCountAndGoesAboutThreeSecondsLater)
{
    test::LoadedTexts texts(framework::Language::Japanese);
    banner->ShowTicketMessage(3);
    EXPECT_EQ(banner->ticketText->text, "出金券3枚を受け取りました");
    // The language changes while the badge is up; the next ticket message is worded in the new
    // one.
    texts.Use(framework::Language::English);
    banner->ShowTicketMessage(3);
    EXPECT_EQ(banner->ticketText->text, "3 cash-out vouchers received");
    EXPECT_TRUE(banner->ticket->ActiveSelf());
    int frames = 0;
    // No frame runs between the two ticket messages, so the count starts at the second one: 3
    // seconds are 180 frames.
    while (banner->ticket->ActiveSelf() && frames < 1000)
    {
        engine.Step(1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 3.0, 0.05);
}
