// The compliments after a long chain of cascades: which word for which chain, the plaque's spring and fade,
// its bursts, one on screen at a time, and none once the level has ended or on a board under test.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/UIFactory.h"
#include "game/localization/GameText.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/ComboEffect.h"

using namespace Match3Test;
using Pombrel::Game::Common::ComboEffect;
using Pombrel::Game::Common::ComplimentType;

namespace
{
// Attaches the compliment effect to a canvas over a running board and fires the scene's compliment
// listener by hand, so no cascades have to be played. Chain turns a number of cascades into a type
// and calls the listener only if there is one. The tests then step time and read the plaque's
// scale, alpha, sounds and child objects, which show where it is in its run.
class Game_Compliments : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        canvas = engine::ui::CreateRootCanvas("LevelHud", 10);
        effect = &ComboEffect::Attach(*scene, *canvas);
        Start(WithFarGoal(LevelFromRows(QuietRows(6, 6))));
    }
    // What the scene says after a move of `cascades` cascades.
    void Chain(int cascades)
    {
        // A short chain has no type, and then the listener is not called at all.
        if (const auto type = ComboEffect::ForCascades(cascades))
            scene->listeners.onCompliment(static_cast<int>(*type));
    }
    float Scale() const { return effect->m_ComboImg->GetTransform().GetLocalScale().x; }
    float Alpha() const { return effect->m_ComboGroup->alpha; }

    engine::GameObject* canvas = nullptr;
    ComboEffect* effect = nullptr;
};

TEST_F(Game_Compliments, EachChainHasItsWordAndSpokenWord)
{
    struct Case
    {
        int cascades;
        std::optional<ComplimentType> type;
        const char* sound;
    };
    // Words begin at three cascades. From eight on the word stays the same, which the row for nine
    // checks.
    const Case cases[] = {{0, std::nullopt, ""},
                          {2, std::nullopt, ""},
                          {3, ComplimentType::BEAUTIFUL, "beautiful"},
                          {4, ComplimentType::DAZZLING, "dazzling"},
                          {5, ComplimentType::TRENDY, "trendy"},
                          {6, ComplimentType::IN_VOUGUE, "vougue"},
                          {7, ComplimentType::RADIANT, "radiant"},
                          {8, ComplimentType::AVANT_GRADE, "avantgrade"},
                          {9, ComplimentType::AVANT_GRADE, "avantgrade"}};
    for (const Case& c : cases)
    {
        // Drops the sounds of the earlier cases, so Played can be true only through this one.
        sounds.clear();
        EXPECT_EQ(ComboEffect::ForCascades(c.cascades), c.type) << c.cascades << " cascades";
        Chain(c.cascades);
        EXPECT_EQ(effect->IsShowing(), c.type.has_value()) << c.cascades << " cascades";
        if (!c.type) continue;
        EXPECT_EQ(effect->Shown(), *c.type);
        EXPECT_TRUE(Played(c.sound)) << c.sound;
        EXPECT_EQ(effect->m_ComboWord->text, Quindle::GameText::Get(ComboEffect::WordOf(*c.type)));
        // Waits the whole show out, so the next case starts with nothing on screen.
        Seconds(ComboEffect::ShowSeconds + 0.1);
        EXPECT_FALSE(effect->IsShowing());
    }
}

TEST_F(Game_Compliments, ThePlaqueSpringsInFadesAndLeavesNothingOpen)
{
    Chain(4);
    ASSERT_TRUE(effect->IsShowing());
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    ASSERT_NE(effect->TypeEffect(), nullptr) << "its own glints";
    ASSERT_NE(effect->CelebrationEffect(), nullptr);
    EXPECT_TRUE(effect->CelebrationEffect()->ActiveSelf());
    // One frame in, the plaque is still larger than its full size. It then dips to about 0.8 at
    // 0.12 s and settles at 1 by about 0.42 s.
    Frames(1);
    EXPECT_GT(Scale(), 1.0f) << "it springs in large";
    Seconds(0.1);
    EXPECT_NEAR(Scale(), 0.8f, 0.06f);
    EXPECT_NEAR(Alpha(), 1.0f, 0.05f);
    Seconds(0.3);
    EXPECT_NEAR(Scale(), 1.0f, 0.02f);
    Seconds(0.2); // 0.62 s: still fully there
    EXPECT_NEAR(Alpha(), 1.0f, 0.01f);
    Seconds(0.35); // 0.97 s: fading
    EXPECT_LT(Alpha(), 0.75f);
    EXPECT_GT(Alpha(), 0.0f);
    // About 1.37 s in all, past the end of the fade.
    Seconds(0.4);
    EXPECT_FALSE(effect->IsShowing());
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_EQ(effect->TypeEffect(), nullptr) << "the glints of the type go with it";
    // TypeEffect() is null at once, but the child object is looked up a frame later, when its
    // removal has gone through.
    Frames(1);
    EXPECT_EQ(effect->m_ComboImg->GetTransform().Find("TypeEffect1"), nullptr);
}

TEST_F(Game_Compliments, OneAtATimeWithOneCelebrationAndAFreshBurstEachTime)
{
    Chain(3);
    Seconds(0.5);
    // Comes half a second into the first word, while that one is still showing, and replaces it
    // without waiting for its end.
    Chain(7);
    EXPECT_EQ(effect->Shown(), ComplimentType::RADIANT);
    EXPECT_EQ(Alpha(), 0.0f) << "the new one starts from the beginning";
    // Gives the first word's glints a frame to leave before the children are counted.
    Frames(1);
    int bursts = 0;
    // rfind from position 0 matches the start of the name only, so glints of any type are counted,
    // whatever follows the prefix.
    for (int i = 0; i < effect->m_ComboImg->GetTransform().GetChildCount(); ++i)
        if (effect->m_ComboImg->GetTransform().GetChild(i)->GetGameObject().GetName().rfind("TypeEffect",
                                                                                            0) == 0)
            ++bursts;
    EXPECT_EQ(bursts, 1) << "the first one's glints went";
    EXPECT_EQ(effect->CelebrationsBuilt(), 1) << "the celebration is built once and played again";
    Seconds(ComboEffect::ShowSeconds + 0.1);
    EXPECT_FALSE(effect->IsShowing());
    // The celebration is switched off but kept, unlike the glints, which is how one build serves
    // both words.
    EXPECT_FALSE(effect->CelebrationEffect()->ActiveSelf());
}

TEST_F(Game_Compliments, NoneOnceTheLevelHasEndedOrOnABoardUnderTest)
{
    scene->TestMode = true;
    Chain(5);
    EXPECT_FALSE(effect->IsShowing());
    // Switched back off, so that in the second half only the ended level can hold the word back.
    scene->TestMode = false;
    scene->EndGame();
    Chain(5);
    EXPECT_FALSE(effect->IsShowing());
    // The word for five cascades, so this covers both chains above.
    EXPECT_FALSE(Played("trendy"));
}

TEST_F(Game_Compliments, ATypePastTheEndOfThePicturesTakesTheFirst)
{
    const auto first = std::make_shared<engine::Sprite>();
    const auto second = std::make_shared<engine::Sprite>();
    effect->spritesList = {first, second};
    EXPECT_EQ(effect->GetEncourgeSprite(1), second);
    // Index 5 lies past a list of two and falls back to the first picture instead of reading
    // beyond the end.
    EXPECT_EQ(effect->GetEncourgeSprite(5), first);
    EXPECT_EQ(effect->GetGoalAchieveSpite(), first) << "no goal-complete picture: the first plaque";
}

} // namespace
