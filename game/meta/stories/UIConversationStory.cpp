// The story conversation: its lines, the typing and the way out.
#include "game/meta/stories/UIConversationStory.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/datatable/DataTable.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRConversationStoryConfig.h"
#include "game/economy/UserProxy.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
// Tint of whoever is not speaking; the speaker gets white, which leaves the picture's own colours.
const engine::Color Grey{0.8f, 0.8f, 0.8f, 1};

// Hides the image when the atlas has no sprite of that name, and shows it again as soon as a later
// name is found.
void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& name)
{
    if (engine::ui::Image* i = image.Get())
    {
        i->sprite = UIAtlasSprites::Get(name);
        i->SetEnabled(i->sprite != nullptr);
    }
}
void SetColour(const engine::Ref<engine::ui::Image>& image, engine::Color colour)
{
    if (engine::ui::Image* i = image.Get()) i->color = colour;
}
void ScaleTo(const engine::Ref<engine::ui::RectTransform>& rect, float scale, float seconds)
{
    if (engine::ui::RectTransform* r = rect.Get())
    {
        engine::Transform& t = *r;
        engine::DOScale(t, scale, seconds).SetTarget(t);
    }
}
} // namespace

// `characters` is a count, and the result is the byte length of that many characters: in "né", 1
// gives 1 byte and 2 gives 3, since "é" takes two.
std::size_t UIConversationStory::CharacterEnd(std::string_view text, std::size_t characters)
{
    return engine::text::Utf8Prefix(text, characters);
}

std::size_t UIConversationStory::CharacterCount(std::string_view text)
{
    return engine::text::CountUtf8(text);
}

std::string UIConversationStory::LineText(const DRConversationStoryConfig& row)
{
    // The cell is the key of the line's text in the text tables (checked with the tables).
    const std::string& cell = row.Conversation();
    const framework::LocalizationManager* localization = GameEntry::Localization();
    // An empty cell, no localization manager or an unknown key all give the cell itself, so a line
    // written straight into the table still shows.
    return !cell.empty() && localization && localization->HasRawString(cell) ? localization->GetString(cell)
                                                                             : cell;
}

void UIConversationStory::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    // The resting places must be read here, before OnOpen moves the panels off the screen; the
    // entrance rows slide back to them.
    if (LeftRectT) InitPosLeft = LeftRectT->GetAnchoredPosition();
    if (RightRectT) InitPosRight = RightRectT->GetAnchoredPosition();
    if (const auto* table = ProxyManager::Table<DRConversationStoryConfig>())
        dRConversationStoryConfigs = table->GetAllDataRows();
}

void UIConversationStory::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    m_leaving = false;
    // Reset first, so that opening without data of this type does not inherit the scene or the
    // StartAction of an earlier opening.
    UserData = {};
    if (const auto* data = framework::UserDataAs<UIConversationStoryChoice::Data>(userData)) UserData = *data;
    // The layout rests the left panel at x = 440, measured at its right edge. At -150 that edge
    // lies beyond the screen's left side, and the right panel mirrors it.
    if (LeftRectT) LeftRectT->SetAnchoredPosition({-EnterOffset, InitPosLeft.y});
    if (RightRectT) RightRectT->SetAnchoredPosition({EnterOffset, InitPosRight.y});
    currentConversationStoryConfigs.clear();
    for (const DRConversationStoryConfig* row : dRConversationStoryConfigs)
        if (row->SceneId() == UserData.SceneId) currentConversationStoryConfigs.push_back(row);
    m_currentIndex = 1;
    if (engine::ui::RectTransform* arrow = ArrowRectT.Get())
    {
        // The bobbing loops without end, so the one from an earlier opening is ended before a new
        // one starts. Kill and SetTarget must name the same Transform for this to find it.
        engine::Tweens::Kill(static_cast<engine::Transform&>(*arrow));
        arrow->SetAnchoredPosition(ArrowPos);
        engine::DOAnchorPosY(*arrow, ArrowPos.y - 4, 0.4f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(static_cast<engine::Transform&>(*arrow));
    }
    if (engine::GameObject* poor = PoorObj.Get())
        poor->SetActive(UserData.type == UIConversationStoryType::FirstEnter ||
                        UserData.type == UIConversationStoryType::LevelPass_1);
    AnalyticsEvents::RecordMyHomeStorySceneStart(UserData.SceneId);
    StartConversation();
}

void UIConversationStory::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // A pending delayed close must not outlive this closing, or it could close the form again
    // after it has been reopened.
    if (WaitGoNextTimer) WaitGoNextTimer->Cancel();
    WaitGoNextTimer.reset();
    StopTyping();
    m_line.Stop();
    UGuiForm::OnClose(isShutdown, userData);
}

void UIConversationStory::StartConversation()
{
    // One line routine at a time: a second one would raise m_currentIndex as well, and a line
    // would be passed over.
    m_line.Stop();
    m_line = StartRoutine(IEStartConversation());
}

engine::Routine UIConversationStory::IEStartConversation()
{
    FreshView(m_currentIndex);
    // FreshView may have run out of rows and begun leaving; going on would allow the next tap
    // again after GoNext had forbidden it.
    if (m_leaving) co_return;
    co_await engine::WaitForSeconds(LineSeconds);
    isCanClickNext = true;
    ++m_currentIndex;
}

const DRConversationStoryConfig* UIConversationStory::Row(int index) const
{
    // Rows are found by their ConversationId and not by their place in the table, so ids run from
    // 1 without gaps: the first missing id ends the story.
    for (const DRConversationStoryConfig* row : currentConversationStoryConfigs)
        if (row->ConversationId() == index) return row;
    return nullptr;
}

void UIConversationStory::FreshView(int index)
{
    isCanClickNext = false;
    const DRConversationStoryConfig* row = Row(index);
    // No row for the index means the story was read to its end. The finish event is recorded here
    // and not in GoNext, which a skip also reaches.
    if (!row)
    {
        AnalyticsEvents::RecordMyHomeStorySceneFinish(UserData.SceneId);
        GoNext();
        return;
    }
    // With any other name the portraits and the bubble stay as the row before left them, and the
    // text still shows.
    const bool jamie = row->Charactar() == "jamie", kelly = row->Charactar() == "kelly";
    if (jamie)
    {
        SetSprite(ImgLeftEmo, row->EmotionPic());
        SetSprite(ImgLeftCloth, "jamie" + std::to_string(UserData.clothLevel));
        ScaleTo(LeftRectT, SpeakerScale, Fade);
        ScaleTo(RightRectT, ListenerScale, Fade);
        SetColour(ImgLeftEmo, engine::Color::white());
        SetColour(ImgLeftCloth, engine::Color::white());
        SetColour(ImgRightEmo, Grey);
    }
    else if (kelly)
    {
        SetSprite(ImgRightEmo, row->EmotionPic());
        ScaleTo(LeftRectT, ListenerScale, Fade);
        ScaleTo(RightRectT, SpeakerScale, Fade);
        SetColour(ImgLeftEmo, Grey);
        SetColour(ImgLeftCloth, Grey);
        SetColour(ImgRightEmo, engine::Color::white());
    }
    if (jamie || kelly)
        if (engine::ui::Image* bubble = ConversationConImg.Get())
            bubble->sprite = UIAtlasSprites::Get(ConversationConSprites[jamie ? 0 : 1]);
    engine::ui::CanvasGroup* group = TextCanvasGroup.Get();
    if (row->FirstEnter() != 1)
    {
        const std::string text = LineText(*row);
        if (!group)
        {
            PrintTxt(text);
            return;
        }
        engine::Tweens::Kill(*group);
        const engine::Ref<UIConversationStory> self(this);
        // The old line fades out first; then the group returns to full alpha and the new line is
        // typed. The text is captured by value because the local is gone by then.
        engine::DOFade(*group, 0, Fade)
            .SetTarget(*group)
            .OnComplete(
                [self, text]
                {
                    UIConversationStory* story = self.Get();
                    if (!story) return;
                    if (engine::ui::CanvasGroup* g = story->TextCanvasGroup.Get()) g->SetAlpha(1);
                    story->PrintTxt(text);
                });
        return;
    }
    // A character enters: its panel slides in, and the next line shows at once.
    if (index == 1 && group)
    {
        // A story that begins with an entrance keeps its bubble hidden until the first spoken line
        // restores the alpha.
        engine::Tweens::Kill(*group);
        group->SetAlpha(0);
    }
    const engine::Ref<engine::ui::RectTransform>& panel = jamie ? LeftRectT : RightRectT;
    if ((jamie || kelly) && panel)
        engine::DOAnchorPos(*panel, jamie ? InitPosLeft : InitPosRight, Fade)
            .SetTarget(static_cast<engine::Transform&>(*panel.Get()));
    // Entrance rows pass without a tap: if rows 1 and 2 are entrances and row 3 is spoken, one
    // StartConversation ends up showing row 3.
    ++m_currentIndex;
    FreshView(m_currentIndex);
}

void UIConversationStory::PrintTxt(const std::string& text)
{
    engine::ui::Text* label = ConversationTxt.Get();
    if (!label) return;
    // The bubble takes the size of the whole line before the typing starts, so it does not grow as it types.
    label->SetText(text);
    if (engine::ui::RectTransform* bubble = BubbleRect.Get())
    {
        // A preferred height of 40 gives 130 and is raised to 150; one of 120 gives 210. The width
        // stays.
        const float height = std::max(150.0f, label->PreferredHeight() + 90);
        bubble->SetSizeDelta({bubble->GetSizeDelta().x, height});
    }
    StopTyping();
    m_typingText = text;
    // On an inactive form no typing starts, and the whole line set above stays in the label.
    if (GetGameObject().ActiveInHierarchy()) m_typing = StartRoutine(IETyping(text));
}

// The text is taken by value, since the routine goes on after the caller's string is gone.
engine::Routine UIConversationStory::IETyping(std::string text)
{
    engine::ui::Text* label = ConversationTxt.Get();
    if (!label) co_return;
    label->SetText("");
    const std::size_t characters = CharacterCount(text);
    for (std::size_t shown = 1; shown <= characters; ++shown)
    {
        co_await engine::WaitForFixedUpdate();
        // The label is fetched anew after each wait, as it may have gone meanwhile.
        if (engine::ui::Text* t = ConversationTxt.Get())
            t->SetText(text.substr(0, CharacterEnd(text, shown)));
    }
    // OnButtonNextClick reads this handle: once it is cleared, a tap moves on instead of
    // completing the line.
    m_typing = engine::RoutineHandle();
}

void UIConversationStory::StopTyping()
{
    m_typing.Stop();
    m_typing = engine::RoutineHandle();
}

void UIConversationStory::OnButtonNextClick()
{
    if (m_leaving) return;
    if (m_typing)
    {
        // The line being typed shows whole (the one typing, whether or not its half second is over).
        StopTyping();
        if (engine::ui::Text* label = ConversationTxt.Get()) label->SetText(m_typingText);
        return;
    }
    // While the old line fades, nothing is being typed and this is still false, so a tap does
    // nothing.
    if (isCanClickNext) StartConversation();
}

void UIConversationStory::OnButtonSkipClick()
{
    if (m_leaving) return;
    AnalyticsEvents::RecordMyHomeStorySkip(UserData.SceneId, m_currentIndex);
    GoNext();
}

void UIConversationStory::GoNext()
{
    // The first call wins, so a second skip or a late end of the story cannot run the follow-up
    // twice.
    if (m_leaving) return;
    m_leaving = true;
    StopTyping();
    isCanClickNext = false;
    const std::function<void()> action = UserData.StartAction;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Without a follow-up, without the user proxy or below level 2, the form skips the home land,
    // runs any action at once and closes.
    if (action && user && user->Level() >= 2)
    {
        HomeLandDialog::Data data;
        data.EntranceType = HomeLandDialogEntranceType::AutoPop;
        data.CloseAction = action;
        UIComponentExtend::OpenIfBuilt(HomeLandDialog::FormId, framework::UserData(std::move(data)));
        if (WaitGoNextTimer) WaitGoNextTimer->Cancel();
        const engine::Ref<UIConversationStory> self(this);
        engine::TimerService::Options options;
        options.owner = this;
        WaitGoNextTimer = engine::Engine::Current()->Timers().Register(
            LeaveDelay,
            [self]
            {
                if (UIConversationStory* story = self.Get()) story->Close();
            },
            options);
        return;
    }
    if (action) action();
    Close();
}

} // namespace Quindle
