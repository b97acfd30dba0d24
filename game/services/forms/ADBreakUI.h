// The ad break: a full-screen overlay that pauses the game, fades in, may offer 5 diamonds for watching and
// offers the no-ads purchase, then starts the advert through its opener's action and fades out after it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdFormsData.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// Form 10022, opened with an ADBreakUIData.
class ADBreakUI : public UGuiForm
{
public:
    static constexpr int Diamonds = 5;
    static constexpr float ChoiceSeconds = 3;
    // How long the break waits for the advert to come on screen before it gives up on it.
    static constexpr float AdvertStartSeconds = 2;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> btnsConObj;
    engine::Ref<engine::ui::Text> diamondText;

    void OnClickDiamond();
    void OnClickAds();
    const std::optional<ADBreakUIData>& Data() const { return adBreakUIData; }
    bool FadingOut() const { return m_fadingOut; }

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void OpenAd(bool withDiamonds);
    void ArmCloseAd(bool withDiamonds);
    void CloseAd(bool withDiamonds, bool success);
    void FadeOut(bool grantDiamonds);
    void CancelChoice();

    std::optional<ADBreakUIData> adBreakUIData;
    engine::TimerHandle timerDelayDiamondChose;
    engine::TimerHandle m_advertWatch;
    int openAdTween = 0;
    bool m_fadingOut = false;
    bool m_adOpened = false;
};

} // namespace Quindle
