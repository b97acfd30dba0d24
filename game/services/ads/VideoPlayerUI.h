// The in-house video advert: one of the game's own promotional videos played like a rewarded advert, with a
// 20-second countdown during which it cannot be closed, an end picture, a pulsing install button, and a tap
// anywhere that opens the promoted link in the in-game web view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/pool/ReferencePool.h"
#include "game/datatables/DRVideoConfig.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// What the opener gives the form: the promotion and four callbacks. Pooled; the form gives it back.
class VideoPlayerData : public framework::IReference
{
public:
    std::shared_ptr<const DRVideoConfig> VideoConfig;
    std::function<void(const std::string&)> ShownCallBack;
    std::function<void(const std::string&)> ClickCallBack;
    std::function<void(const std::string&)> CloseCallBack;
    std::function<void(const std::string&, int)> FailCallBack;

    void Clear() override;
    static std::shared_ptr<VideoPlayerData> Create();
};

// Form 10201 (VideoPlayerUI), opened with a std::shared_ptr<VideoPlayerData>.
class VideoPlayerUI : public UGuiForm, public engine::ui::IPointerClickHandler
{
public:
    static void BuildLayout(engine::GameObject& root);
    static constexpr int CountdownSeconds = 20;

    engine::Ref<engine::ui::RawImage> videoImage;
    engine::Ref<engine::GameObject> countDownGo;
    engine::Ref<engine::ui::Text> txtCountDown;
    engine::Ref<engine::GameObject> finshGo;
    engine::Ref<engine::ui::RawImage> endPic;
    engine::Ref<engine::Transform> InstallNow;
    engine::Ref<engine::ui::Button> closeButton;

    void OnClickClose();
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    std::string Url() const;

    int ElapsesTime() const { return elapsesTime; }
    bool InEndState() const { return m_endState; }
    bool RealFinished() const { return realFinishTag; }
    const engine::video::VideoPlayer* Player() const { return videoPlayer.get(); }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void Tick();
    void BeginEndState();
    void Fail();
    std::string UidText() const;

    std::unique_ptr<engine::video::VideoPlayer> videoPlayer;
    engine::TimerHandle m_timer;
    int elapsesTime = 0;
    bool realFinishTag = false;
    bool m_endState = false;
    bool m_closing = false;
    bool m_holdingBanner = false;
    std::shared_ptr<VideoPlayerData> videoData;
    engine::Tween m_pulse;
};

} // namespace Quindle
