// The tutorials' smaller pieces in the world: the treasure box (its drop, its arrow, who may open it, how it
// opens into a free draw), the guide price floors (which level and which moment moves the guide on), the
// client order's own arrow form, the feature hint panels and the withdraw button's finger.
#include <gtest/gtest.h>

#include "../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/guides/hints/FeatureHintPanel.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/newuser/UIOrderClientGuide.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/treasure/GuideTreasureBox.h"
#include "game/guides/withdraw/GameWithdrawFingerAction.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

namespace
{

GameManager* TheWorld()
{
    return GameManager::Instance();
}

// Gives the tests their start condition for RunUntil. The manager is tested first because the
// other checks read through it. Once this holds, boss() and the current overlay are non-null, and
// the tests below rely on that when they use both without another check.
bool Playing()
{
    GameManager* gm = TheWorld();
    return gm && gm->boss() && gm->gameState() == GameState::Playing && UINormalGuide::Current();
}

// Builds a saved profile in which the highest level equals the current one, so AtLevel(2) stores
// {"Level":2,"MaxLevel":2} under UserProxy and the game starts straight on that level.
test::StartupSettings AtLevel(int level)
{
    test::StartupSettings s;
    const std::string n = std::to_string(level);
    s.strings.push_back({"UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n + "}"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

// A place of the floor well away from the character.
engine::Vector3 AwayFromTheCharacter()
{
    // Twelve units along x and z is about 17 units in a straight line. This keeps the character
    // off whatever stands there, so a touch happens when a test calls TriggerEnter itself. It
    // reads the boss, so call it after Playing holds.
    return TheWorld()->boss()->GetTransform().GetPosition() + engine::Vector3{12, 0, 12};
}

} // namespace

TEST(Guides_GuideTreasureBox, ItDropsInIsPointedAtAndOpensIntoAFreeDrawOnlyForThePlayer)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, AtLevel(2));
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(60);
    UINormalGuide* overlay = UINormalGuide::Current();
    // The box files its arrow under the same key as a task's arrow. A check on this key therefore
    // proves something about the box only after the overlay has been cleared.
    const int arrow = Key(GuideType::TaskGuide);

    // Gone before its moment: no arrow.
    auto* early = UnitCreator::Instance().CreateUnit<GuideTreasureBox>(GuideTreasureBox::AssetId, nullptr,
                                                                       AwayFromTheCharacter(), {});
    ASSERT_NE(early, nullptr);
    // Drops arrows left from start-up, which could otherwise be taken for this box's.
    overlay->RemoveAllGuidePoint();
    rig.Frames(30);
    // The qualified name calls TUnit's own DoRecycle without virtual dispatch. It comes 30 frames,
    // or half a second, after the box was made; the 90 frames that follow carry the clock to 2 s,
    // past the 1.5 s at which the arrow would have appeared.
    early->TUnit::DoRecycle();
    rig.Frames(90);
    EXPECT_FALSE(overlay->Points().Has(arrow)) << "a box that went before 1.5 s is not pointed at";

    auto* box = UnitCreator::Instance().CreateUnit<GuideTreasureBox>(GuideTreasureBox::AssetId, nullptr,
                                                                     AwayFromTheCharacter(), {});
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->item);
    EXPECT_GT(box->item->GetLocalPosition().y, 10) << "it starts high and drops";
    // 80 frames is about 1.33 s: the drop has finished but the arrow is not due. The wait below
    // allows 30 more frames, up to about 1.83 s, which takes in the 1.5 s mark.
    rig.Frames(80);
    EXPECT_LT(box->item->GetLocalPosition().y, 1.01f);
    ASSERT_TRUE(rig.RunUntil([&] { return overlay->CurrentKey() == arrow; }, 30));

    // Anything else touching it does nothing.
    engine::GameObject* other = engine::GameObject::Create("Porter");
    // The porter has a collider but was never given the Player tag, and TriggerEnter is called by
    // hand, so the refusal comes from the box and not from the physics.
    auto& otherVolume = other->AddComponent<engine::BoxCollider>();
    box->TriggerEnter(otherVolume);
    EXPECT_FALSE(box->Opening());

    // The player's touch: the box shrinks away as it opens, then the free draw shows.
    engine::Collider* player = TheWorld()->boss()->GetComponent<engine::Collider>();
    ASSERT_NE(player, nullptr);
    // A precondition of the next step: with a wrong tag, a box that stayed shut would say nothing
    // about the box.
    ASSERT_TRUE(TheWorld()->boss()->GetGameObject().CompareTag("Player"));
    box->TriggerEnter(*player);
    EXPECT_TRUE(box->Opening());
    // 36 frames is 0.6 s, still inside the opening. The form must then show within 30 more frames,
    // so by 1.1 s after the touch.
    rig.Frames(36);
    const float midway = box->GetTransform().GetLocalScale().x;
    EXPECT_LT(midway, 1.0f) << "opening shrinks it";
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::Gacha)) << "not before it opened";
    ASSERT_TRUE(
        rig.RunUntil([] { return UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::Gacha); }, 30));
    EXPECT_TRUE(box->recyled) << "back to its pool";
    EXPECT_TRUE(ProxyManager::Settings().GetBool(Constant::Setting::IsUsedTreasureBox));
    engine::Destroy(other);
}

TEST(Guides_GuideTreasureBox, TheSecondFloorDropsOneInUntilATutorialBoxIsUsedAndTheTaskPointsAtIt)
{
    // Declared outside the inner block so that it outlives the first rig. Both rigs are given its
    // path, and the second start reads what the first one saved.
    test::ScratchDir store;
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, AtLevel(2), true, store.Path());
        ASSERT_TRUE(rig.RunUntil(Playing, 2400));
        rig.Frames(3 * 60);
        GuideTreasureBox* box = TheWorld()->Registry().Single<GuideTreasureBox>();
        ASSERT_NE(box, nullptr);
        const PoolTransform& at = *TheWorld()->currentLevelConfig()->GuideTreasureBox;
        // The level config holds the place relative to buildingRoot, so the box's world position
        // is brought into that space before the two are compared.
        const engine::Vector3 local =
            TheWorld()->buildingRoot->InverseTransformPoint(box->GetTransform().GetPosition());
        EXPECT_NEAR(local.x, at.LocalPos.x, 0.01);
        EXPECT_NEAR(local.z, at.LocalPos.z, 0.01);
        UINormalGuide* overlay = UINormalGuide::Current();
        EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::TaskGuide)) << "it points at itself as it lands";

        // The task of opening a treasure box points at it.
        overlay->RemoveAllGuidePoint();
        TaskGuideShowData task;
        task.TaskType = GuideTreasureBox::UseTreasureBoxTask;
        TaskGuideHelper::Instance()->GuideTask(task);
        ASSERT_EQ(overlay->CurrentKey(), Key(GuideType::TaskGuide));
        EXPECT_NEAR(overlay->GuidePonit().x, box->GetTransform().GetPosition().x, 0.01);
        EXPECT_NEAR(overlay->GuidePonit().z, box->GetTransform().GetPosition().z, 0.01);
        rig.Frames(2 * 60);

        box->TriggerEnter(*TheWorld()->boss()->GetComponent<engine::Collider>());
        ASSERT_TRUE(rig.RunUntil([&] { return box->recyled; }, 60));
        // Both the saved data and the settings are written out before the first rig goes out of
        // scope, since the second start has only the store to learn from.
        DataSavingHelper::Instance()->FlushAll();
        ProxyManager::Settings().Save();
    }
    // Opened: the next start of the floor has none.
    test::StartupRig rig(QUINDLE_ASSET_ROOT, AtLevel(2), true, store.Path());
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(3 * 60);
    EXPECT_EQ(TheWorld()->Registry().Single<GuideTreasureBox>(), nullptr);
}

TEST(Guides_GuidePriceFloor, APaidFloorMovesTheGuideOnlyOnTheFirstLevelABubbleOnAny)
{
    // One row of the table: the level played, the kind and step given to the floor, and whether
    // the guide should go from step 5 to step 6.
    struct Case
    {
        const char* what;
        int level;
        int kind;
        int index; // the floor's step; the guide waits at step 5
        bool movesOn;
    };
    const Case cases[] = {
        {"paid on level 1", 1, PriceFloorPoolTransform::GuideOnPaid, 5, true},
        {"paid on level 2", 2, PriceFloorPoolTransform::GuideOnPaid, 5, false},
        {"a bubble on level 2", 2, PriceFloorPoolTransform::GuideOnBubble, 5, true},
        {"another step's floor", 1, PriceFloorPoolTransform::GuideOnPaid, 6, false},
        {"a floor of no step", 1, PriceFloorPoolTransform::GuideOnPaid, -1, false},
    };
    for (const Case& c : cases)
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, AtLevel(c.level));
        ASSERT_TRUE(rig.RunUntil(Playing, 2400)) << c.what;
        rig.Frames(40);
        // Set after start-up, so it replaces whatever step the new world began on. Each case
        // starts its own rig and sets it again.
        NewUserGuideManager::SetCurrentGuideIndex(5);
        PriceFloor* floor = nullptr;
        // There is no break, so the last active floor in the list is kept. Which one it is does
        // not matter, as its step and kind are overwritten below.
        for (const auto& f : TheWorld()->PricesFloorList())
            if (f && f->GetGameObject().ActiveInHierarchy()) floor = f.Get();
        ASSERT_NE(floor, nullptr) << c.what;
        floor->priceFloorPoolTransform.GuideIndex = c.index;
        floor->priceFloorPoolTransform.GuideKind = c.kind;
        // A bubble moves the guide within the call, so this branch runs no frames before the final
        // check.
        if (c.kind == PriceFloorPoolTransform::GuideOnBubble)
            floor->ShowUnlockBubble();
        else
        {
            // Paying the full initial price by hand lets CheckEnough find the floor paid. The
            // guide follows after a delay: 30 frames is 0.5 s, too early, and 40 more make about
            // 1.17 s, past the 0.9 s.
            floor->paid = floor->InitPrice();
            floor->CheckEnough();
            rig.Frames(30);
            EXPECT_EQ(NewUserGuideManager::currentGuideIndex(), 5) << c.what << ": not before 0.9 s";
            rig.Frames(40);
        }
        EXPECT_EQ(NewUserGuideManager::currentGuideIndex(), c.movesOn ? 6 : 5) << c.what;
    }
}

TEST(Guides_UIOrderClientGuide, ItsArrowStandsOverTheOrderUntilReachedOrTenSecondsAndStaysItsOwn)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(40);
    UINormalGuide* world = UINormalGuide::Current();
    world->RemoveAllGuidePoint();
    const engine::Vector3 order = AwayFromTheCharacter();
    // Looks the form up afresh at each call, because the test closes it and opens another. When
    // none is open the cast of a null pointer gives null, which the waits below use.
    const auto form = []
    {
        return dynamic_cast<UIOrderClientGuide*>(
            UIComponentExtend::GetUIForm(*GameEntry::UI(), UIOrderClientGuide::FormId));
    };
    UIComponentExtend::OpenUIForm(*GameEntry::UI(), UIOrderClientGuide::FormId,
                                  framework::UserData(UIOrderClientGuide::Data{order}));
    ASSERT_TRUE(rig.RunUntil([&] { return form() != nullptr; }, 30));
    rig.Frames(2);
    EXPECT_EQ(form()->CurrentKey(), Key(GuideType::ClientOrder));
    EXPECT_NEAR(form()->GuidePonit().x, order.x, 0.01);
    EXPECT_TRUE(world->IsStop()) << "the world's overlay does not take the order's arrow";
    rig.Frames(11 * 60);
    EXPECT_TRUE(form()->IsStop()) << "ten seconds and it goes";

    // The first form has to be gone before the second opens, or the wait for a non-null form could
    // be met by the old one.
    UIComponentExtend::CloseIfOpen(UIOrderClientGuide::FormId);
    rig.Frames(5);
    // One unit from the character, so the order already counts as reached when the form opens.
    const engine::Vector3 here = TheWorld()->boss()->GetTransform().GetPosition() + engine::Vector3{1, 0, 0};
    UIComponentExtend::OpenUIForm(*GameEntry::UI(), UIOrderClientGuide::FormId,
                                  framework::UserData(UIOrderClientGuide::Data{here}));
    ASSERT_TRUE(rig.RunUntil([&] { return form() != nullptr; }, 30));
    rig.Frames(5);
    EXPECT_TRUE(form()->IsStop()) << "reached: it goes";
}

TEST(Guides_FeatureHintPanel, ShowGrowsFromNothingEachTimeAndHideMaskSparesAPanelWithoutOne)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    WorldMainForm* main = TheWorld()->mainform;
    ASSERT_NE(main, nullptr);
    engine::Transform* shown = main->ShowGuidePanel(InfiniteStackGuideUI::AssetId);
    ASSERT_NE(shown, nullptr) << "the floor box's hint is built under the main form";
    EXPECT_EQ(main->ShowGuidePanel(12345), nullptr);
    auto* panel = shown->GetGameObject().GetComponent<InfiniteStackGuideUI>();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    rig.Frames(40);
    EXPECT_NEAR(shown->GetLocalScale().x, 1, 0.01);
    // No frame runs between this call and the check, so Show itself must set the scale back to
    // zero and not leave that to the animation's first step.
    panel->Show();
    EXPECT_NEAR(shown->GetLocalScale().x, 0, 0.01) << "shown again: from nothing";
    ASSERT_TRUE(panel->m_MaskObj);
    panel->HideMask();
    EXPECT_FALSE(panel->m_MaskObj->ActiveSelf());
    engine::Destroy(panel->m_MaskObj.Get());
    // Lets the destruction take effect, so that m_MaskObj is empty when HideMask is called again.
    rig.Frames(1);
    panel->HideMask(); // no mask: nothing happens
    engine::Destroy(&shown->GetGameObject());
}

TEST(Guides_GameWithdrawFingerAction, TheFingerWigglesEveryTenSecondsUntilTheFirstPress)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    const auto make = []
    {
        engine::GameObject* button = engine::GameObject::Create("WithdrawButton");
        button->AddComponent<engine::ui::Image>();
        button->AddComponent<engine::ui::Button>();
        engine::GameObject* finger = engine::GameObject::Create("Finger");
        finger->GetTransform().SetParent(&button->GetTransform(), false);
        // The button is switched off while the action is added, so the action first wakes with its
        // finger already assigned.
        button->SetActive(false);
        auto& action = button->AddComponent<GameWithdrawFingerAction>();
        action.finger = finger;
        button->SetActive(true);
        return &action;
    };
    GameWithdrawFingerAction* action = make();
    EXPECT_TRUE(action->Listening());
    rig.Frames(9 * 60);
    EXPECT_FALSE(action->FingerShown()) << "nothing for the first 10 s";
    // 540 and 75 frames make 10.25 s, just inside the first wiggle, which runs from 10 s to 14 s.
    // The next 240 frames reach 14.25 s, just after it.
    rig.Frames(75);
    EXPECT_TRUE(action->FingerShown());
    rig.Frames(4 * 60);
    EXPECT_FALSE(action->FingerShown()) << "a wiggle lasts 4 s";
    // This reaches 20.25 s. The ten seconds therefore count from the start of the last wiggle;
    // counted from its end at 14 s, the finger would not be back until 24 s.
    rig.Frames(6 * 60);
    EXPECT_TRUE(action->FingerShown()) << "and comes back 10 s after the last";
    action->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(action->FingerShown()) << "pressed: gone at once";
    // The press is kept in the preferences, not in the component, which is how the second button
    // made below knows of it.
    EXPECT_EQ(engine::Preferences::GetInt(GameWithdrawFingerAction::DoneKey, 0), 1);
    rig.Frames(12 * 60);
    EXPECT_FALSE(action->FingerShown()) << "never again";
    engine::Destroy(&action->GetGameObject());

    GameWithdrawFingerAction* later = make();
    EXPECT_FALSE(later->Listening()) << "after the first press it adds no listener";
    // 11 s is past the moment a first wiggle would have begun, so a hidden finger here means that
    // none was started.
    rig.Frames(11 * 60);
    EXPECT_FALSE(later->FingerShown());
    engine::Destroy(&later->GetGameObject());
}
