// The level screen's small parts: a long press and a double tap told from a click on the frame's own time,
// the sound switches showing what is stored (a fresh install plays with sound), and a booster guide that
// always either shows its step or lets the level go on.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/UIServices.h"
#include "game/guides/CandyGuideManager.h"
#include "game/guides/CandyGuideTips.h"
#include "game/match3/hud/ButtonExtension.h"
#include "game/match3/hud/CandyGameTopCanvas.h"
#include "game/match3/model/Match3Settings.h"

using namespace Pombrel::Game::Common;

namespace
{

class Game_LevelWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pombrel::Core::Match3Settings::UseMemoryStore();
        Quindle::UIServices::Managers m;
        m.setting = &settings;
        Quindle::UIServices::Set(m);
    }
    void TearDown() override
    {
        engine::Time::SetTimeScale(1);
        Quindle::UIServices::Clear();
    }

    engine::Engine engine;
    framework::SettingManager settings;
};

TEST_F(Game_LevelWidgets, PressesAreTimedOnTheFramesOwnTimeWhateverTheGameSpeed)
{
    auto& button = engine::GameObject::Create("Button")->AddComponent<ButtonExtension>();
    int presses = 0, clicks = 0, doubles = 0;
    button.onPress.AddListener([&] { ++presses; });
    button.onClick.AddListener([&] { ++clicks; });
    button.onDoubleClick.AddListener([&] { ++doubles; });
    engine::ui::PointerEventData e;
    // A sped-up game (the level's automatic play runs at 5x) and long frames: the hold still takes 1 s.
    engine::Time::SetTimeScale(5);
    button.OnPointerDown(e);
    engine.RunFrames(9, 0.1);
    EXPECT_EQ(presses, 0) << "0.9 s is not a long press";
    engine.RunFrames(2, 0.1);
    EXPECT_GE(presses, 1);
    button.OnPointerUp(e);
    button.OnPointerClick(e);
    engine.RunFrames(10, 0.1);
    EXPECT_EQ(clicks, 0) << "the release of a long press is no click";

    // Two taps within the interval are one double tap and no click; one tap is a click once it has passed.
    button.OnPointerClick(e);
    engine.RunFrames(2, 0.1);
    button.OnPointerClick(e);
    engine.RunFrames(6, 0.1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicks, 0);
    button.OnPointerClick(e);
    engine.RunFrames(4, 0.1);
    EXPECT_EQ(clicks, 0);
    engine.RunFrames(2, 0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Game_LevelWidgets, TheSoundSwitchesShowWhatIsStoredAndAFreshInstallPlaysWithSound)
{
    engine::GameObject* parent = engine::GameObject::Create("Hud");
    CandyGameTopCanvas& fresh = CandyGameTopCanvas::Create(*parent);
    engine.RunFrames(1, 0.02);
    EXPECT_FALSE(fresh.soundClose->ActiveSelf()) << "nothing stored: the sound is on and shown on";
    EXPECT_FALSE(fresh.musicClose->ActiveSelf());
    EXPECT_FALSE(fresh.settingPage->ActiveSelf());
    fresh.OnSettingClick();
    EXPECT_TRUE(fresh.settingPage->ActiveSelf());

    fresh.OnMusicClick();
    EXPECT_TRUE(fresh.musicClose->ActiveSelf());
    EXPECT_TRUE(settings.GetBool(Quindle::Constant::Setting::MusicMuted, false));
    EXPECT_FALSE(settings.GetBool(Quindle::Constant::Setting::SoundMuted, false));

    // The next level's corner shows the stored choice.
    CandyGameTopCanvas& next = CandyGameTopCanvas::Create(*parent);
    engine.RunFrames(1, 0.02);
    EXPECT_TRUE(next.musicClose->ActiveSelf());
    EXPECT_FALSE(next.soundClose->ActiveSelf());
    next.OnMusicClick();
    EXPECT_FALSE(next.musicClose->ActiveSelf());
    EXPECT_FALSE(settings.GetBool(Quindle::Constant::Setting::MusicMuted, true));
}

TEST_F(Game_LevelWidgets, ABoosterGuideShowsItsStepOrLetsTheLevelGoOn)
{
    CandyGuideTips::RegisterTemplates();
    auto& manager = engine::GameObject::Create("CandyGuideManager")->AddComponent<CandyGuideManager>();
    GuideData stepless;
    stepless.id = 7;
    stepless.type = LevelType::Normal;
    stepless.showItemGuide = ItemGuideKind::Bomb;
    GuideData shown = stepless;
    shown.id = 8;
    GuideStepData step;
    step.guideTemplate = CandyGuideTips::DefaultTemplate;
    shown.steps.push_back(step);
    manager.SetGuideTable({stepless, shown});

    // (guide id, level) -> the end is called at once with false, or the step's overlay is up.
    int ends = 0;
    bool lastShown = true;
    const auto onClose = [&](bool s) { ++ends, lastShown = s; };
    EXPECT_TRUE(manager.Try2ShowGuide(LevelType::Normal, 2, 7, onClose));
    engine.RunFrames(2, 0.02);
    EXPECT_EQ(ends, 1) << "a booster guide with nothing to show releases the level";
    EXPECT_FALSE(manager.inGuide);

    EXPECT_TRUE(manager.Try2ShowGuide(LevelType::Normal, 3, 8, onClose));
    engine.RunFrames(2, 0.02);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(manager.inGuide);
    EXPECT_TRUE(manager.currentTips) << "its step is shown and waits for the booster";
    manager.EndGuide(true);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(lastShown);
}

} // namespace
