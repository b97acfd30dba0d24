// The stories at their moments: a new player's first start tells the first floor's story and a later visit of
// the floor the floor-passed one, each once, so that after a restart the world starts at once; the second
// floor's first unlock in the floor list tells the way up in pictures, whose end opens the floor's welcome.
// The picture story shows a page's pictures a second apart, its next button a second a picture after the page
// began, and mutes the music only while it shows.
#include <gtest/gtest.h>

#include "../../startup/StartupRig.h"
#include "../../world/boosts/BoostsRig.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundGroup.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/meta/stories/UIConversationStory.h"
#include "game/meta/stories/UIStoryShow.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/PictureStory.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/lifts/forms/MyFactoryItem.h"
#include "game/world/lifts/forms/UIMyFactory.h"

using namespace Quindle;

namespace
{

template <typename Form> Form* OpenForm(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}
UIConversationStory* Story()
{
    return OpenForm<UIConversationStory>(UIFormType::UIConversationStory);
}
UIStoryShow* Pictures()
{
    return OpenForm<UIStoryShow>(UIFormType::UIStoryShow);
}
bool Playing()
{
    const GameManager* gm = GameManager::Instance();
    return gm && gm->boss() && gm->gameState() == GameState::Playing;
}

// Launches the player of `store` and reports the story that greets the world (its scene, 0 for none); a story
// is read to its end, a tap for each line, and the world then plays.
int LaunchAndReadTheStory(const std::filesystem::path& store)
{
    test::StartupSettings player;
    player.storiesTold = false;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, player, true, store);
    // A restart puts the character back where it was, playing at once: a story comes as the floor is built.
    if (!rig.RunUntil([] { return Story() || Playing(); }, 2400)) return -1;
    rig.RunUntil([] { return Story() != nullptr; }, 180);
    const int scene = Story() ? Story()->Data().SceneId : 0;
    for (int i = 0; i < 40 && Story(); ++i)
    {
        rig.RunUntil([] { return !Story() || Story()->IsCanClickNext() || Story()->Typing(); }, 240);
        if (Story()) Story()->OnButtonNextClick();
        rig.Frames(2);
    }
    if (!rig.RunUntil(Playing, 1200)) return -2;
    return scene;
}

TEST(Game_StoryMoments, EachFloorStoryPlaysOnceAtItsMomentAndNotAgainAfterARestart)
{
    test::ScratchDir store;
    EXPECT_EQ(LaunchAndReadTheStory(store.Path()), static_cast<int>(UIConversationStoryType::FirstEnter))
        << "the first start";
    EXPECT_EQ(LaunchAndReadTheStory(store.Path()), static_cast<int>(UIConversationStoryType::LevelPass_1))
        << "the first floor's next visit";
    EXPECT_EQ(LaunchAndReadTheStory(store.Path()), 0) << "both told: the world starts at once";
}

class Game_PictureStory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = boosts_test::StartAt(1);
        ASSERT_NE(rig, nullptr);
    }
    bool MusicMuted()
    {
        const framework::SoundGroup* group = GameEntry::Sound()->GetSoundGroup(UIStoryShow::MusicGroup);
        return group && group->Mute();
    }
    bool Shown(UIStoryShow& show, std::size_t slot)
    {
        const engine::ui::Image* image = show.storyImgs[slot].Get();
        return image && image->GetGameObject().ActiveSelf() && image->sprite && image->color.a > 0.99f;
    }
    void TapNext(UIStoryShow& show)
    {
        ASSERT_TRUE(show.NextShown());
        show.buttonNext->onClick.Invoke();
    }

    std::unique_ptr<test::StartupRig> rig;
};

TEST_F(Game_PictureStory, PicturesComeASecondApartAndTheLastPageRunsTheFollowUpOnce)
{
    int followed = 0;
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(
        UIStoryShow::FormId, framework::UserData(UIStoryShowData::Create(
                                 [&followed] { ++followed; }, {{"story4_1", "story4_2"}, {"story5_1"}}))));
    ASSERT_TRUE(rig->RunUntil([] { return Pictures() != nullptr; }, 60));
    UIStoryShow& show = *Pictures();
    EXPECT_TRUE(MusicMuted());
    EXPECT_EQ(show.storyConLayoutGroup->cellSize, engine::Vector2(375, 390))
        << "two pictures share the column";
    EXPECT_FALSE(show.storyImgs[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(show.storyTexts[0]->text, UIStoryShow::Caption("story4_1"));
    EXPECT_FALSE(show.storyTexts[0]->text.empty());
    rig->Frames(45); // 0.75 s: the first picture in, the second still waiting for its second
    EXPECT_TRUE(Shown(show, 0));
    EXPECT_LT(show.storyImgs[1]->color.a, 0.01f);
    rig->Frames(60); // 1.75 s
    EXPECT_TRUE(Shown(show, 1));
    EXPECT_FALSE(show.NextShown()) << "the button comes two seconds after a page of two";
    rig->Frames(20);
    TapNext(show);
    EXPECT_EQ(show.PageShown(), 1);
    EXPECT_EQ(show.storyConLayoutGroup->cellSize, engine::Vector2(375, 812))
        << "one picture fills the column";
    EXPECT_FALSE(show.NextShown());
    EXPECT_FALSE(show.storyImgs[1]->GetGameObject().ActiveSelf())
        << "the page before's second picture is gone";
    rig->Frames(70);
    TapNext(show);
    show.buttonNext->onClick.Invoke(); // a second tap while it scales out
    EXPECT_EQ(followed, 1);
    ASSERT_TRUE(rig->RunUntil([] { return Pictures() == nullptr; }, 60));
    EXPECT_FALSE(MusicMuted()) << "the player's music is on again";
    EXPECT_EQ(UIStoryShow::CellSize(3), engine::Vector2(375, 260));
    EXPECT_EQ(UIStoryShow::CellSize(4), engine::Vector2(0, 0));
}

TEST_F(Game_PictureStory, ThePlayersOwnMutedMusicStaysMutedAndNoPagesEndsTheStoryAtOnce)
{
    GameEntry::Setting()->SetBool(Constant::Setting::MusicMuted, true);
    GameEntry::Sound()->GetSoundGroup(UIStoryShow::MusicGroup)->SetMute(true);
    int followed = 0;
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(
        UIStoryShow::FormId, framework::UserData(UIStoryShowData::Create([&followed] { ++followed; }, {}))));
    rig->Frames(30);
    EXPECT_EQ(followed, 1) << "a show without pages is a caller's mistake: it ends as it would";
    EXPECT_EQ(Pictures(), nullptr);
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(GameEntry::Setting()->GetBool(Constant::Setting::MusicMuted)) << "the setting is not touched";
}

TEST_F(Game_PictureStory, TheSecondFloorsFirstUnlockTellsTheWayUpThenOpensItsWelcome)
{
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    items->AddItem(ItemProxy::CashId, 100000000, CoinTransferType::Undefine, engine::Decimal(100000000));
    UpDownLift* lift = GameManager::Instance()->upDownLift.Get();
    ASSERT_NE(lift, nullptr);
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(
        UIFormType::MyFactoryDialog, framework::UserData(UIMyFactoryData{engine::Ref<UpDownLift>(lift)})));
    rig->Frames(40);
    UIMyFactory* list = OpenForm<UIMyFactory>(UIFormType::MyFactoryDialog);
    ASSERT_NE(list, nullptr);
    MyFactoryItem* second = nullptr;
    for (const auto& item : list->MyFactoryItems)
        if (item && item->Level == 2) second = item.Get();
    ASSERT_NE(second, nullptr);
    second->UnlockLevel();
    rig->Frames(10);
    UIStoryShow* show = Pictures();
    ASSERT_NE(show, nullptr) << "the way up is told first";
    EXPECT_EQ(show->PageCount(), PictureStory::SecondFloor().size());
    EXPECT_TRUE(ProxyManager::Settings().GetBool(Constant::Config::StoryShow_IsStoryShowLevel2));
    for (int page = 0; page < 4 && Pictures(); ++page)
    {
        ASSERT_TRUE(rig->RunUntil([] { return !Pictures() || Pictures()->NextShown(); }, 300));
        if (Pictures()) Pictures()->buttonNext->onClick.Invoke();
        rig->Frames(2);
    }
    ASSERT_TRUE(rig->RunUntil([] { return OpenForm<UIMyFactoryOpen>(UIFormType::MyFactoryOpenDialog); }, 120))
        << "then the second floor's welcome";
    EXPECT_TRUE(rig->RunUntil(
        [] { return !UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::MyFactoryDialog); }, 60))
        << "the floor list has closed";
}

} // namespace
