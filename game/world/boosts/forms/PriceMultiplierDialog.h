// The price-bonus bar of a new line (form 10087): a marker sweeps over seven zones worth +5 % to +20 %; the
// player stops it with a rewarded advert or a video ticket for that bonus on the product's price, or starts
// production at the base price (after three seconds). A bonus shows in form 10088 before production starts.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class PriceMultiplierDialog : public BaseDialog
{
public:
    static constexpr const char* AdPlacement = "success_product_price_luckwheel_R";
    static constexpr int Zones = 7;

    struct Data
    {
        int ProductId = 0;
        std::function<void()> ClickConfirmBlock;
        std::function<void(int)> MultiAction;
    };

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::RectTransform> lineRectT, signRectT;
    std::array<engine::Ref<engine::ui::RectTransform>, Zones> chancesRectT;
    engine::Ref<engine::ui::Text> txtNum, txtOrigin, txtMultiValue1, txtMultiValue2, BtnPriceTxtNor,
        BtnPriceTxtMul1, BtnPriceTxtMul2, StartTxt;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Button> btnAd, btnTicket, btnStartProduction;
    engine::Ref<engine::ui::Graphic> startFace;
    engine::Ref<engine::GameObject> loadingADObj;
    std::array<int, Zones> multivalues{5, 10, 15, 20, 15, 10, 5};
    int time = 3;
    engine::Decimal m_Price;
    std::string iconName;

    // The bonus under the marker: the first zone (in bar order) whose span holds it, else 5.
    int GetMultiValue() const;
    void FreshAdBtn(const EventArgList& args = {});
    void OnNorClick();
    void OnTicketClick();
    void OnAdClick();
    bool StartEnabled() const { return m_startEnabled; }
    const Data& data() const { return m_data; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void StartSweep();
    void ShowPercent(int percent);
    void TakeBonus();
    engine::Routine CountDown();

    Data m_data;
    engine::Sequence signTween;
    bool m_startEnabled = false;
    bool m_ended = false;
    bool m_rewarded = false;
};

// The price before and after the bonus (form 10088), for a moment before production starts.
class PriceMultiplierShowDialog : public BaseDialog
{
public:
    static constexpr float StaySeconds = 2.8f;

    struct Data
    {
        engine::Decimal PriceBefore;
        engine::Decimal PriceCurrent;
        std::string IconImgName;
        std::function<void()> ActionClose;
    };

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Text> txtPriceCurrent, txtPriceBefore;
    engine::Ref<engine::Transform> panelBefore, panelCurrent;
    engine::Ref<engine::ui::Image> iconImg, iconImgCurrent;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::Routine ShowPrices();

    Data m_data;
    engine::TimerHandle m_timer;
};

} // namespace Quindle
