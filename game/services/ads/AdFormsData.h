// The opening data of the forms around adverts.
#pragma once

#include <functional>
#include <string>

namespace Quindle
{

// The warning before a timed interstitial.
struct UIAdExpV512Data
{
    enum class AdExpV512Type
    {
        Exp1 = 0, // counts down and closes itself
        Exp2 = 1, // pauses the game until the player closes it
    };
    AdExpV512Type type = AdExpV512Type::Exp1;
    std::function<void()> OnCloseAction;
};

// The ad break: `OnOpenAd` asks for the advert now; `ShowDiamond` offers 5 diamonds for watching.
struct ADBreakUIData
{
    std::function<void()> OnOpenAd;
    bool ShowDiamond = false;
    static ADBreakUIData Create(std::function<void()> onOpenAd, bool showDiamond)
    {
        return ADBreakUIData{std::move(onOpenAd), showDiamond};
    }
};

// The small advert prompt.
struct AdDialogData
{
    std::string description;
    std::string adText;
    std::function<void()> OnClickAd;
    std::function<void()> OnClickClose;
    static AdDialogData Create(std::string _description, std::string _adText,
                               std::function<void()> _OnClickAd, std::function<void()> _OnClickClose)
    {
        return AdDialogData{std::move(_description), std::move(_adText), std::move(_OnClickAd),
                            std::move(_OnClickClose)};
    }
};

} // namespace Quindle
