// The video advert's states: playing under the countdown, the end state, closing.
#include "game/services/ads/VideoPlayerUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/web/ImageLoader.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebImageManager.h"

namespace Quindle
{

// Plays a promotion's video in a full-screen form and holds the player there until the countdown
// or the video itself lets go. OnOpen resets the state, takes the opener's VideoPlayerData, starts
// the video and a one-second timer; Tick and OnUpdate then race to BeginEndState, after which
// OnClickClose is accepted. Fail and OnClickClose share m_closing, so one showing reports a
// failure or a close, never both. OnClose undoes what OnOpen set up, because the same form and
// video player can serve another showing.
void VideoPlayerData::Clear()
{
    VideoConfig.reset();
    ShownCallBack = nullptr;
    ClickCallBack = nullptr;
    CloseCallBack = nullptr;
    FailCallBack = nullptr;
}

// The pool hands out a unique_ptr, which is turned into a shared_ptr whose deleter gives the
// object back to the pool instead of freeing it. The return thus happens when the last holder lets
// go, whether that is the opener or the form.
std::shared_ptr<VideoPlayerData> VideoPlayerData::Create()
{
    auto data = framework::ReferencePool::Acquire<VideoPlayerData>();
    return std::shared_ptr<VideoPlayerData>(
        data.release(),
        [](VideoPlayerData* d) { framework::ReferencePool::Release(std::unique_ptr<VideoPlayerData>(d)); });
}

std::string VideoPlayerUI::Url() const
{
    return videoPlayer ? videoPlayer->url : std::string();
}

// Without a promotion the callbacks still get an id, the text "0".
std::string VideoPlayerUI::UidText() const
{
    return videoData && videoData->VideoConfig ? std::to_string(videoData->VideoConfig->UID())
                                               : std::string("0");
}

void VideoPlayerUI::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    videoPlayer = std::make_unique<engine::video::VideoPlayer>(WebImageManager::Renderer());
}

// The flag is set before the callback runs, so a callback that leads back here cannot report
// twice. The callback comes before Close because OnClose drops videoData and the callbacks in it.
void VideoPlayerUI::Fail()
{
    if (m_closing) return;
    m_closing = true;
    if (videoData && videoData->FailCallBack) videoData->FailCallBack(UidText(), 0);
    Close();
}

void VideoPlayerUI::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    // The advert takes the whole screen: the banner would stand over its foot.
    if (!m_holdingBanner && CPAdManager::HasInstance())
    {
        CPAdManager::Instance()->HoldBannerOff();
        m_holdingBanner = true;
    }
    // These flags are cleared before the first possible Fail below; a m_closing left over from the
    // last showing would make Fail return without closing the form.
    m_closing = false;
    m_endState = false;
    realFinishTag = false;
    videoData.reset();
    if (const auto* data = framework::UserDataAs<std::shared_ptr<VideoPlayerData>>(userData))
        videoData = *data;
    if (engine::ui::RawImage* image = videoImage.Get()) image->texture.reset();
    if (engine::ui::RawImage* pic = endPic.Get()) pic->GetGameObject().SetActive(false);
    const DRVideoConfig* config = videoData ? videoData->VideoConfig.get() : nullptr;
    if (!config)
    {
        engine::Log::Warning("The video advert was opened without its promotion");
        return Fail();
    }
    // A promotion shipped with the game names its files "content:..."; others are https addresses.
    const auto video = std::dynamic_pointer_cast<FileResource>(
        ImageLoader::Instance()->GetImageOrLoad(WebAddress::FromSetting(config->Url())));
    // Not cached yet: this showing fails, and the download it started serves a later one.
    if (!video) return Fail();
    // The end picture is asked for now, so that a downloaded one is decoded (off the main thread) while
    // the video plays and is in the loader's memory when the video ends.
    if (std::string_view(config->EndPic()).ends_with(".png"))
        ImageLoader::Instance()->Preload(WebAddress::FromSetting(config->EndPic()));
    elapsesTime = CountdownSeconds;
    // The callbacks hold a Ref and look the form up when they run, so one that fires after the
    // form is gone does nothing.
    const engine::Ref<VideoPlayerUI> self(this);
    videoPlayer->errorReceived = [self](const std::string&)
    {
        // A video that cannot be decoded ends the advert as a failed one.
        if (VideoPlayerUI* form = self.Get()) form->Fail();
    };
    videoPlayer->url = video->GetSourcePath();
    videoPlayer->isLooping = false;
    videoPlayer->playbackSpeed = 1;
    if (engine::ui::RawImage* image = videoImage.Get()) image->GetGameObject().SetActive(true);
    if (!videoPlayer->Play()) return;
    if (engine::ui::RawImage* image = videoImage.Get()) image->texture = videoPlayer->Texture();
    if (engine::GameObject* g = countDownGo.Get()) g->SetActive(true);
    if (engine::GameObject* g = finshGo.Get()) g->SetActive(false);
    if (engine::ui::Text* t = txtCountDown.Get()) t->SetText(std::to_string(elapsesTime));
    if (engine::Engine* e = engine::Engine::Current())
    {
        engine::TimerService::Options options;
        // The countdown runs on real time, so a paused or slowed game does not lengthen it.
        options.realTime = true;
        options.looped = true;
        options.owner = this;
        m_timer = e->Timers().Register(
            1.0f,
            [self]
            {
                if (VideoPlayerUI* f = self.Get()) f->Tick();
            },
            options);
    }
    // Reached only once Play has succeeded, so a promotion that is missing or not cached yet
    // counts as no impression.
    if (videoData->ShownCallBack) videoData->ShownCallBack(UidText());
    AnalyticsEvents::RecordSelfAdImpression(config->Ad_Id(), "reward", config->Ad_Name(),
                                            config->Ad_Target_App(), config->ClickLink());
}

// Runs once a second. From 20 the first call shows 19, and the twentieth brings the count to 0,
// stops the looped timer and starts the end state.
void VideoPlayerUI::Tick()
{
    --elapsesTime;
    if (engine::ui::Text* t = txtCountDown.Get()) t->SetText(std::to_string(std::max(0, elapsesTime)));
    if (elapsesTime < 1)
    {
        if (m_timer) m_timer->Cancel();
        BeginEndState();
    }
}

void VideoPlayerUI::BeginEndState()
{
    // The countdown may run out before the video ends or after it, so both routes can arrive here;
    // the second must not start another pulse.
    if (m_endState) return;
    m_endState = true;
    if (engine::GameObject* g = finshGo.Get()) g->SetActive(true);
    if (engine::GameObject* g = countDownGo.Get()) g->SetActive(false);
    if (engine::Transform* t = InstallNow.Get())
    {
        // A pulse stopped halfway in an earlier showing can leave the button enlarged, so the
        // scale starts again from 1 before it swings to 1.2 and back.
        t->SetLocalScale({1, 1, 1});
        m_pulse = engine::DOScale(*t, 1.2f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void VideoPlayerUI::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_closing || !videoPlayer) return;
    videoPlayer->Update(realElapseSeconds);
    if (engine::ui::RawImage* image = videoImage.Get()) image->texture = videoPlayer->Texture();
    // A video still being prepared is not playing either, so IsPrepared is what tells the end from
    // the start. The tag lets the steps below run once per showing.
    if (realFinishTag || !videoPlayer->IsPrepared() || videoPlayer->IsPlaying()) return;
    // The video has run to its end: with its end picture it may close at once; without one the
    // countdown decides.
    realFinishTag = true;
    const DRVideoConfig* config = videoData ? videoData->VideoConfig.get() : nullptr;
    if (!config || !std::string_view(config->EndPic()).ends_with(".png")) return;
    const auto picture = std::dynamic_pointer_cast<TextureResource>(
        ImageLoader::Instance()->GetImageOrLoad(WebAddress::FromSetting(config->EndPic())));
    // The picture is looked for this one time. If it is not in memory now, the last frame stays up
    // and the countdown goes on to its own end.
    if (!picture || !picture->GetLoadedTexture()) return;
    // A count of 0 is what OnClickClose checks, so this opens the close button early.
    elapsesTime = 0;
    if (m_timer) m_timer->Cancel();
    BeginEndState();
    if (engine::ui::RawImage* pic = endPic.Get())
    {
        pic->texture = picture->GetLoadedTexture();
        pic->GetGameObject().SetActive(true);
    }
    if (engine::ui::RawImage* image = videoImage.Get()) image->GetGameObject().SetActive(false);
}

void VideoPlayerUI::OnClickClose()
{
    if (elapsesTime > 0 || m_closing) return;
    m_closing = true;
    if (videoData && videoData->CloseCallBack) videoData->CloseCallBack(UidText());
    Close();
}

// Taps count during the countdown as well as in the end state, and they leave the advert open.
// Each tap is recorded, so one showing can give several clicks.
void VideoPlayerUI::OnPointerClick(engine::ui::PointerEventData&)
{
    const DRVideoConfig* config = videoData ? videoData->VideoConfig.get() : nullptr;
    if (!config || m_closing) return;
    if (WebViewController* web = WebViewController::Instance()) web->openWebView(config->ClickLink(), "");
    AnalyticsEvents::RecordSelfAdClick(config->Ad_Id(), "reward", config->Ad_Name(), config->Ad_Target_App(),
                                       config->ClickLink());
    // The opener hears the row's text form, as it always has.
    if (videoData->ClickCallBack)
        videoData->ClickCallBack("Quindle.DRVideoConfig#" + std::to_string(config->Id()));
}

void VideoPlayerUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (engine::ui::RawImage* image = videoImage.Get()) image->texture.reset();
    if (engine::ui::RawImage* pic = endPic.Get()) pic->GetGameObject().SetActive(false);
    if (videoPlayer) videoPlayer->Stop();
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
    // The pulse loops without end, so it has to be stopped by hand.
    m_pulse.Kill();
    realFinishTag = false;
    videoData.reset();
    // m_holdingBanner pairs each hold with a single release, even when OnClose runs for a showing
    // that never took the hold.
    if (m_holdingBanner && CPAdManager::HasInstance()) CPAdManager::Instance()->ReleaseBanner();
    m_holdingBanner = false;
    UGuiForm::OnClose(isShutdown, userData);
}

} // namespace Quindle
