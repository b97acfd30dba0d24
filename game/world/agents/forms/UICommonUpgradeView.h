// The base of the porter and overseer upgrade dialogs: one row per upgrade kind, filled by the dialog, with
// the default prices of the rows (cash by the player's level, diamonds by the kind's level).
#pragma once

#include "game/ui/BaseDialog.h"

namespace Quindle
{

class UICommonUpgradeView : public BaseDialog
{
public:
    // Refills every row from the saved levels; each dialog has its own rows.
    virtual void FreshItems() {}
    // Cash price of the cash button: 300, 200 or 100 times (player level - 1) for level 2, 1 and the rest.
    virtual int GetPayCashNumBtn1(int level) const;
    // Whether the advert button takes the cash button's place: for every level but 0.
    virtual bool IsRewardVideoBtn1(int level) const { return level != 0; }
    // 30, 50, 100 diamonds for levels 0, 1, 2, then 100 x level - 100.
    virtual int GetDiamondValueBtn2(int level) const;

protected:
    // Stops the player's character and fills the rows.
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
