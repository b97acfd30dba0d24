// The store: the one-off offers (no ads, the mega overseer, both), the VIP entry, the free diamonds, two
// treasure boxes for diamonds, and the packs of video tickets and diamonds.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10015; opened with an IAPStoreUIData, or without data from the main screen's store button.
class IAPStoreUI : public BaseDialog
{
public:
    static constexpr float OwnedAlpha = 0.6f;
    // The part of the content kept in view when the store is opened for diamonds or tickets.
    static constexpr float PackViewHeight = 812;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::CanvasGroup> UIGroupBtnBuyNoAds;
    engine::Ref<engine::ui::CanvasGroup> UIGroupBtnOverseeer;
    engine::Ref<engine::ui::CanvasGroup> UIGroupBtnBuyNoAds_Overseer;
    engine::Ref<engine::ui::Button> BtnBuyNoAds;
    engine::Ref<engine::ui::Button> BtnOverseeer;
    engine::Ref<engine::ui::Button> BtnBuyNoAds_Overseeer;
    // Element 0: the offer's normal content; element 1: its bought content.
    std::array<engine::Ref<engine::GameObject>, 2> BuyNoAdsSucOrNorCon;
    std::array<engine::Ref<engine::GameObject>, 2> OverseeerSucOrNorCon;
    std::array<engine::Ref<engine::GameObject>, 2> BuyNoAds_OverseerSucOrNorCon;
    std::vector<engine::Ref<engine::Transform>> diamondButtons;
    std::vector<engine::Ref<engine::Transform>> ticketButtons;
    engine::Ref<engine::ui::Button> BtnBuyVip;
    engine::Ref<engine::GameObject> BtnOverseerRepurchase;
    engine::Ref<engine::GameObject> BtnNewUserGift;
    engine::Ref<engine::ui::RectTransform> contentRectTransform;

    // The open store, if any.
    static IAPStoreUI* Current() { return s_current.Get(); }
    // The open store's pack button that sells that store product, or null.
    static engine::Transform* PackButton(const std::string& storeProductId);
    // The draw the treasure boxes pay for, as start-up gives it: it takes the diamonds itself, and only when
    // the draw happens (false: nothing spent). Without it the boxes say the draw is coming. A slot, since the
    // store stands below the props that make the draw.
    static inline std::function<bool(GachaType)> TreasureDraw;

    void FreshView(const EventArgList& args = {});
    void OnBuyNoAds();
    void OnBuyOverseeer();
    void OnBuyNoAds_Overseeer();
    void OnBuyOverseerRepurchase() {}
    void OnBuyNewUserGift();
    void OnClickTreasureNormalBox() { OnClickTreasureBox(GachaType::Normal); }
    void OnClickTreasureAdvancedBox() { OnClickTreasureBox(GachaType::Advanced); }
    void OnClickVip();
    const std::optional<IAPStoreUIData>& Data() const { return iAPStoreUIData; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void OnClickTreasureBox(GachaType type);
    engine::Routine MoveToDiamond();
    static void Pulse(const std::vector<engine::Ref<engine::Transform>>& buttons);

    std::optional<IAPStoreUIData> iAPStoreUIData;
    static inline engine::Ref<IAPStoreUI> s_current;
};

} // namespace Quindle
