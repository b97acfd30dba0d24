// The story conversations: a line is typed a character at a time (never half of a letter's bytes); next
// completes a line being typed and goes on only half a second after the line showed; a character's
// entrance shows no text; the end runs the follow-up at once on floor 1, and from floor 2 on opens the home
// land (whose leaving runs it) and closes half a second later; skip leaves at once; the story table's lines
// read in the player's language.
#include <gtest/gtest.h>

#include "../../startup/StartupRig.h"
#include "../../world/boosts/BoostsRig.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/localization/GameText.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/meta/stories/UIConversationStory.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;

namespace
{

TEST(Game_ConversationStory, TypingCountsCharactersNotBytes)
{
    struct Case
    {
        const char* text;
        std::size_t characters;
        const char* shown;
    };
    const Case cases[] = {
        {"Hello", 2, "He"},
        {"ดาวสิบสอง", 3, "ดาว"},
        {"星12個！", 2, "星1"},
        {"Звёзды", 3, "Звё"},
        {"Hello", 9, "Hello"},
        {"a\xff"
         "b",
         2, "a\xff"}, // a stray byte is a character of its own, not the start of a longer one
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        EXPECT_EQ(text.substr(0, UIConversationStory::CharacterEnd(text, c.characters)), c.shown);
    }
    EXPECT_EQ(UIConversationStory::CharacterCount("ดาวสิบสอง"), 9u);
    EXPECT_EQ(UIConversationStory::CharacterCount("星12個！"), 5u);
}

class Game_ConversationStoryForm : public ::testing::Test
{
protected:
    // A returning player past the home land's first opening, on `level`, in `language`.
    void Start(int level, const char* language = "English")
    {
        test::StartupSettings settings = boosts_test::AtLevel(level);
        const std::string n = std::to_string(level);
        settings.strings[0] = {"UserProxy",
                               "{\"Level\":" + n + ",\"MaxLevel\":" + n + ",\"IsShowHomeland\":true}"};
        settings.strings.push_back({"Setting.Language", language});
        settings.ints.push_back({"StoryShow_IsStoryShowLevel1", 1}); // the first floor's own story has played
        settings.storiesTold = false;                                // the stories are what these tests open
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
        ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
    }
    UIConversationStory* Story()
    {
        return dynamic_cast<UIConversationStory*>(
            UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::UIConversationStory));
    }
    bool HomeLandOpen() { return UIComponentExtend::HasUIForm(*GameEntry::UI(), HomeLandDialog::FormId); }
    std::string Line() { return Story()->ConversationTxt->text; }
    void Open(UIConversationStoryType type)
    {
        ASSERT_TRUE(UIConversationStoryChoice::TryOpenUIConversationStory([this] { ++followed; }, 2, type));
        ASSERT_TRUE(rig->RunUntil([this] { return Story() != nullptr; }, 120));
    }
    // Taps next until the story has gone (each tap waits for the line to be allowed); false when it stays.
    bool TapThrough()
    {
        for (int i = 0; i < 20 && Story(); ++i)
        {
            rig->RunUntil([this] { return !Story() || Story()->IsCanClickNext(); }, 240);
            if (Story()) Story()->OnButtonNextClick();
            rig->Frames(2);
        }
        return rig->RunUntil([this] { return !Story(); }, 120);
    }

    std::unique_ptr<test::StartupRig> rig;
    int followed = 0;
};

TEST_F(Game_ConversationStoryForm, NextCompletesATypedLineAndGoesOnHalfASecondAfterIt)
{
    Start(3);
    Open(UIConversationStoryType::FirstEnter);
    UIConversationStory& story = *Story();
    EXPECT_EQ(story.Data().SceneId, 1);
    EXPECT_TRUE(story.PoorObj->ActiveSelf()) << "the old shed stands behind the first story";
    // Line 1 is Jamie's entrance: no text, and line 2 shows at once, typed after the bubble's fade.
    ASSERT_TRUE(rig->RunUntil([&] { return story.Typing(); }, 120));
    rig->Frames(3);
    const std::string partial = Line();
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), GameText::Get(TextId{58501}).size()) << "typed, not shown whole";
    story.OnButtonNextClick();
    EXPECT_FALSE(story.Typing());
    EXPECT_EQ(Line(), GameText::Get(TextId{58501})) << "next shows the whole line";
    ASSERT_TRUE(rig->RunUntil([&] { return story.IsCanClickNext(); }, 60));
    EXPECT_EQ(story.CurrentIndex(), 3);
    story.OnButtonNextClick();
    rig->Frames(2);
    EXPECT_FALSE(story.IsCanClickNext()) << "the new line holds the next tap for half a second";
    // Line 3 is Kelly's entrance, so line 4 (hers) follows it at once.
    EXPECT_EQ(story.CurrentIndex(), 4);
    ASSERT_TRUE(rig->RunUntil([&] { return !story.Typing() && story.IsCanClickNext(); }, 600));
    EXPECT_EQ(Line(), GameText::Get(TextId{58502}));
}

TEST_F(Game_ConversationStoryForm, TheEndOpensTheHomeLandFromFloorTwoOnAndRunsTheFollowUpAtOnceOnFloorOne)
{
    Start(3);
    Open(UIConversationStoryType::LevelPass_1);
    ASSERT_TRUE(TapThrough());
    EXPECT_TRUE(HomeLandOpen()) << "the home land comes up by itself";
    EXPECT_EQ(followed, 0) << "the follow-up waits for the home land's leaving";

    rig.reset();
    Start(1);
    Open(UIConversationStoryType::LevelPass_1);
    ASSERT_TRUE(TapThrough());
    EXPECT_FALSE(HomeLandOpen());
    EXPECT_EQ(followed, 1);
}

TEST_F(Game_ConversationStoryForm, SkipLeavesAtOnceAndTheLinesReadInThePlayersLanguage)
{
    Start(1, "Thai");
    Open(UIConversationStoryType::FirstEnter);
    ASSERT_TRUE(rig->RunUntil([this] { return !Story()->Typing() && Story()->IsCanClickNext(); }, 600));
    EXPECT_EQ(Line(), GameText::Get(TextId{58501}));
    EXPECT_NE(Line(), "58501") << "the table's cell names a text of the tables";
    Story()->OnButtonSkipClick();
    rig->Frames(2);
    EXPECT_EQ(Story(), nullptr);
    EXPECT_EQ(followed, 1);
}

} // namespace
