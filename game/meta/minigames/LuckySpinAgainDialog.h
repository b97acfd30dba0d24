// The price the wheel gave (form 10080): the product and its price, a button to start production at it and
// one to watch a rewarded advert and spin again.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class DRItem;

class LuckySpinAgainDialog : public BaseDialog
{
public:
    static constexpr const char* AdPlacement = "success_product_price_luckwheel_R";

    struct Data
    {
        int ProductId = 0;
        int MultiValue = 1;
        std::function<void()> ClickConfirmBlock;
        std::function<void()> RetryBlock;
        bool IsAutoSpin = false;
    };

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> btnAd, btnStartProduction;
    engine::Ref<engine::ui::Text> txtNum;
    engine::Ref<engine::ui::Image> iconImg;
    const DRItem* Item = nullptr;
    Data UserData;

    void FreshAdBtn(const EventArgList& args = {});
    void OnStart();
    void OnAdClick();
    int Price() const;

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void Record(void (*record)(int, int, int, int)) const;

    engine::Tween AdBtnSeque;
    bool m_adReady = false;
    bool m_done = false;
};

} // namespace Quindle
