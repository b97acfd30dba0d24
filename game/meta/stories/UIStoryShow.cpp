// The picture story: its pages, the pictures fading in one after another, and the way out.
#include "game/meta/stories/UIStoryShow.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TextId.h"
#include "game/localization/GameText.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

namespace
{
// Plays a story page by page. OnOpen copies the pages and the follow-up out of the user data and
// shows page 0. ShowPage resets the slots, starts the delayed fades and registers one timer; that
// timer runs OfferNext, which moves nextBtnIndex on and binds the button to ShowPage or, after the
// last page, to OnButtonClick. The timer and button callbacks hold an engine::Ref and check it
// before use. OnClose cancels the timer and sets the music group's mute from the saved setting.
const engine::Color Clear{1, 1, 1, 0};

void Fade(engine::ui::Graphic& graphic, float alpha, float seconds, float delay)
{
    // The tween's target is the graphic itself, the same object ShowPage hands to Tweens::Kill, so
    // a page change can stop the fades of the page before.
    engine::DOFade(graphic, alpha, seconds).SetDelay(delay).SetTarget(graphic);
}
} // namespace

UIStoryShowData UIStoryShowData::Create(std::function<void()> liftStartAction,
                                        std::vector<std::vector<std::string>> imgStrs)
{
    return UIStoryShowData{std::move(liftStartAction), std::move(imgStrs)};
}

engine::Vector2 UIStoryShow::CellSize(std::size_t pictures)
{
    // The heights leave room for the grid's spacing of 11 in a column 812 high: two pictures take
    // 2 * 390 + 11 = 791, three take 3 * 260 + 2 * 11 = 802.
    switch (pictures)
    {
    case 1:
        return {375, 812};
    case 2:
        return {375, 390};
    case 3:
        return {375, 260};
    default:
        return {0, 0};
    }
}

std::string UIStoryShow::Caption(const std::string& picture)
{
    // Built on the first call and kept. A new picture needs an entry here, or its caption comes
    // out empty.
    static const std::map<std::string, TextId> captions = {
        {"story1_1", TextId{58520}}, {"story1_2", TextId{58521}}, {"story1_3", TextId{58522}},
        {"story2_1", TextId{58523}}, {"story2_2", TextId{58524}}, {"story2_3", TextId{58525}},
        {"story3_1", TextId{58526}}, {"story4_1", TextId{58527}}, {"story4_2", TextId{58528}},
        {"story5_1", TextId{58529}}, {"story5_2", TextId{58530}},
    };
    const auto it = captions.find(picture);
    return it == captions.end() ? std::string() : GameText::Get(it->second);
}

bool UIStoryShow::NextShown() const
{
    const engine::ui::Button* next = buttonNext.Get();
    return next && next->GetGameObject().ActiveSelf();
}

void UIStoryShow::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Reset for each opening: left true from an earlier run, it would make OnButtonClick return at
    // once, without the follow-up or the close.
    m_done = false;
    const auto* data = framework::UserDataAs<UIStoryShowData>(userData);
    // Null data leaves no action and no pages, which leads into the branch below that closes at
    // once.
    liftStart = data ? data->LiftStartAction : nullptr;
    imgStrs = data ? data->ImageStrs : std::vector<std::vector<std::string>>{};
    nextBtnIndex = 0;
    SetMusicMuted(true);
    if (imgStrs.empty())
    {
        // A caller's mistake: nothing to show. The story still ends as it would, so the caller's flow goes
        // on.
        engine::Log::Error("The picture story was opened without pages; it closes at once");
        OnButtonClick();
        return;
    }
    ShowPage(0);
}

void UIStoryShow::OnClose(bool isShutdown, const framework::UserData& userData)
{
    CancelTimers();
    const framework::SettingManager* settings = GameEntry::Setting();
    // Without a settings manager the music comes back unmuted.
    SetMusicMuted(settings && settings->GetBool(Constant::Setting::MusicMuted, false));
    BaseDialog::OnClose(isShutdown, userData);
}

void UIStoryShow::SetMusicMuted(bool muted)
{
    // The group only: the player's own setting in the store stays as it is.
    if (framework::SoundManager* sound = GameEntry::Sound())
        if (framework::SoundGroup* group = sound->GetSoundGroup(MusicGroup)) group->SetMute(muted);
}

void UIStoryShow::CancelTimers()
{
    for (engine::TimerHandle& timer : delayTimers)
        if (timer) timer->Cancel();
    delayTimers.clear();
}

void UIStoryShow::ShowPage(int index)
{
    // First of all, because a timer left from the page before would run OfferNext once more, move
    // nextBtnIndex on twice and skip a page.
    CancelTimers();
    m_page = index;
    const std::vector<std::string>& pictures = imgStrs[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < Slots; ++i)
    {
        if (engine::ui::Image* slot = storyImgs[i].Get())
        {
            // Killed before the colour is reset, or a fade still running would write its alpha
            // over the cleared one.
            engine::Tweens::Kill(*slot);
            slot->color = Clear;
            slot->GetGameObject().SetActive(false);
        }
        if (engine::ui::Text* caption = storyTexts[i].Get())
        {
            engine::Tweens::Kill(*caption);
            caption->color.a = 0;
        }
    }
    if (engine::ui::Button* next = buttonNext.Get())
    {
        // Hidden and unbound until OfferNext, so a page cannot be left before its pictures have
        // had their time.
        next->onClick.RemoveAllListeners();
        next->GetGameObject().SetActive(false);
    }
    if (engine::ui::GridLayoutGroup* grid = storyConLayoutGroup.Get())
        grid->cellSize = CellSize(pictures.size());
    const std::size_t shown = std::min(pictures.size(), Slots);
    if (pictures.size() > Slots)
        engine::Log::Error("A picture story page holds " + std::to_string(pictures.size()) +
                           " pictures; it shows the first three");
    for (std::size_t i = 0; i < shown; ++i)
    {
        engine::ui::Image* slot = storyImgs[i].Get();
        if (!slot) continue;
        slot->GetGameObject().SetActive(true);
        slot->sprite = UIAtlasSprites::Get(pictures[i]);
        // Pictures start at 0, 1 and 2 seconds. With a fade of 0.6 each is fully in 0.4 seconds
        // before the next begins.
        const float delay = PictureSeconds * static_cast<float>(i);
        Fade(*slot, 1, FadeSeconds, delay);
        if (engine::ui::Text* caption = storyTexts[i].Get())
        {
            caption->SetText(Caption(pictures[i]));
            Fade(*caption, 1, FadeSeconds, delay);
        }
    }
    const engine::Ref<UIStoryShow> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    // A page of three offers the button after 3 seconds, 0.4 after the last fade ends at 2.6.
    delayTimers.push_back(engine::Engine::Current()->Timers().Register(
        PictureSeconds * static_cast<float>(pictures.size()),
        [self]
        {
            if (UIStoryShow* story = self.Get()) story->OfferNext();
        },
        options));
}

void UIStoryShow::OfferNext()
{
    engine::ui::Button* next = buttonNext.Get();
    // Counts the pages already played, which is also the index of the next one. With two pages the
    // first timer makes it 1, and 1 < 2 binds ShowPage(1); the second makes it 2, and the button
    // ends the story.
    ++nextBtnIndex;
    if (!next) return;
    next->GetGameObject().SetActive(true);
    next->onClick.RemoveAllListeners();
    const engine::Ref<UIStoryShow> self(this);
    if (nextBtnIndex >= static_cast<int>(imgStrs.size()))
        next->onClick.AddListener(
            [self]
            {
                if (UIStoryShow* story = self.Get()) story->OnButtonClick();
            });
    else
        next->onClick.AddListener(
            [self]
            {
                if (UIStoryShow* story = self.Get()) story->ShowPage(story->nextBtnIndex);
            });
}

void UIStoryShow::OnButtonClick()
{
    // Once: a second tap while the form scales out runs nothing again.
    if (m_done) return;
    m_done = true;
    // Run from a local copy, so the function stays whole even if the action leads to liftStart
    // being assigned anew.
    const std::function<void()> action = liftStart;
    if (action) action();
    Close();
}

} // namespace Quindle
