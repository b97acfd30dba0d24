// The one-time no-ads offer, opened once the player has sat through interstitial adverts.
#pragma once

#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10089, opened without data by the main screen's no-ads offer button.
class NoAdsDialog : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    void PurchaseBtnClick();
    void CloseBtnClick();

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
