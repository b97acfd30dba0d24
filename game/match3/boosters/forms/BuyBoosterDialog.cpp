// Selling one booster.
#include "game/match3/boosters/forms/BuyBoosterDialog.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/LevelFiles.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Common
{

using Quindle::ProxyManager;

// Stacked case labels share one text between an in-level booster and its pre-level counterpart. A
// type with no case yields nullopt, and SetCandyBooster then leaves the description as it stands.
std::optional<Quindle::TextId> BuyBoosterDialog::DescriptionTextId(CandyBoosterType t)
{
    switch (t)
    {
    case CandyBoosterType::Lollipop:
    case CandyBoosterType::BoardHorizontalBomb:
        return Quindle::TextId{20044};
    case CandyBoosterType::Switch:
    case CandyBoosterType::BoardVerticalBomb:
        return Quindle::TextId{20045};
    case CandyBoosterType::Bomb:
    case CandyBoosterType::BoardRoundBomb:
        return Quindle::TextId{20046};
    case CandyBoosterType::ColorBomb:
    case CandyBoosterType::BoardColorBomb:
        return Quindle::TextId{20049};
    case CandyBoosterType::MagicWand:
        return Quindle::TextId{20050};
    default:
        return std::nullopt;
    }
}

// The placement is picked by the enum's number, so reordering CandyBoosterType would move boosters
// from one placement to the other: 4 still takes the first name, 5 takes the second, and 9 gets an
// empty string.
const char* BuyBoosterDialog::AdvertPlacement(CandyBoosterType t)
{
    const int n = static_cast<int>(t);
    if (n >= 0 && n <= 4) return "zest_level_get_tool_R";
    if (n >= 5 && n <= 8) return "zest_level_get_external_tool_R";
    return "";
}

void BuyBoosterDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // The price goes back to the default on opening, so an amount set during an earlier showing
    // does not carry over.
    DiamondNeedAmount = DefaultDiamondNeedAmount;
    const auto* d = framework::UserDataAs<BuyBoosterDialogData>(userData);
    // Missing user data, or data of another type, falls back to the defaults: one Lollipop and no
    // success action. This has to be set before SetCandyBooster, which reads the count from it.
    boosterDialogData = d ? std::optional(*d) : std::optional(BuyBoosterDialogData{});
    SetCandyBooster(boosterDialogData->boosterType);
    if (DiamondText) DiamondText->SetText(std::to_string(DiamondNeedAmount));
    // HaveEnoughDiamondToBuy refuses to run while this flag is set, so a newly opened dialog
    // starts with it cleared.
    isPlayingConsumeAnimation = false;
}

// Fills in the look, the advert placement and the level for `t`. What GiveBooster later credits
// comes from boosterDialogData, not from the `type` set here.
void BuyBoosterDialog::SetCandyBooster(CandyBoosterType t)
{
    type = t;
    if (const auto text = DescriptionTextId(t); text && boosterDescriptionText)
        boosterDescriptionText->SetText(Quindle::GameText::Get(*text));
    // The picture changes only when the image, a sprite name and a live sprite library are all
    // there; otherwise the previous sprite stays.
    if (boosterImage)
        if (const char* name = BoosterSpriteName(t))
            if (Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current())
                boosterImage->sprite = lib->Get(name);
    adTuKey = AdvertPlacement(t);
    if (boosterAmountText)
        boosterAmountText->SetText(
            engine::Format("x{0}", boosterDialogData ? boosterDialogData->BoosterCount : 1));
    // The level last selected takes precedence; without a manager, or with a value of zero or
    // less, the current level is used instead.
    level = PuzzleMatchManager::Instance() ? PuzzleMatchManager::Instance()->lastSelectedLevel : 0;
    if (level <= 0) level = PuzzleMatchManager::CurrentLevel();
    const auto file = LevelFiles::LoadLevel(level);
    // A level file that could not be loaded counts as a normal level.
    level_type = file && file->levelType == LevelType::Bonus ? "bonus_level" : "normal_level";
    // The advert is offered whether or not one is loaded (the ads manager says when none is).
    if (diamondButton) diamondButton->SetActive(true);
    if (adButton) adButton->SetActive(true);
    if (noDiamondText) noDiamondText->SetActive(false);
    if (const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>(); user && DiamondBalance)
        DiamondBalance->SetText(std::to_string(user->Diamond()));
}

// The balance is read at the moment of the press. With a price of 100, a balance of 100 buys and
// 99 leads to the shortage line; without a user proxy the press also ends there.
void BuyBoosterDialog::OnBuyButtonPressed()
{
    const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>();
    if (user && user->Diamond() >= DiamondNeedAmount)
        HaveEnoughDiamondToBuy();
    else
        ShowDiamondShortage();
}

void BuyBoosterDialog::HaveEnoughDiamondToBuy()
{
    // A second press while the diamonds still fly stops here, before any payment, so a double tap
    // pays once.
    if (isPlayingConsumeAnimation) return;
    const int price = DiamondNeedAmount;
    if (!Quindle::Rewards::CanPay(Quindle::Currency::Diamonds, price)) return;
    // Paid, given and saved before the diamonds fly: the flight shows the purchase, whatever becomes of the
    // dialog or the game during it.
    if (!Quindle::Rewards::TrySpend(Quindle::Currency::Diamonds, price,
                                    Quindle::DiamondTransferType::Undefine,
                                    [this, price] { GiveBooster("diamond", price); }))
        return;
    // Set only once the payment has gone through; the early returns above leave the button ready
    // for another try.
    isPlayingConsumeAnimation = true;
    // The flight ends later, when the dialog may be gone, so its callback holds a Ref and checks
    // it. By then the booster is already credited, and only the closing show would be dropped.
    const engine::Ref<BuyBoosterDialog> self(this);
    Quindle::TrailEffectUI::Instance()->ShowDiamond(
        diamondFrom.Get(), diamondIcon.Get(), true,
        [self]
        {
            if (!self) return;
            self->isPlayingConsumeAnimation = false;
            self->FinishReward();
        },
        true);
}

void BuyBoosterDialog::OnAdButtonPressed()
{
    const engine::Ref<BuyBoosterDialog> self(this);
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        adTuKey, nullptr, nullptr, nullptr,
        [self](const std::string&, const sdk::ads::Reward&)
        {
            if (!self) return;
            if (ThreeMatchProxy* proxy = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>())
                proxy->GotFreeBooster(self->level, self->type);
            // A cost of 0 marks the booster as free. No diamonds fly on this path, so credit and
            // finish follow each other directly.
            self->OnRewardBooster("ad", 0);
        },
        nullptr);
}

void BuyBoosterDialog::OnRewardBooster(const std::string& source, int diamondCost)
{
    GiveBooster(source, diamondCost);
    FinishReward();
}

// Both the diamond and the advert path credit the booster here; nothing in this method touches the
// dialog's look, so it can run inside the payment callback.
void BuyBoosterDialog::GiveBooster(const std::string& source, int diamondCost)
{
    const BuyBoosterDialogData data = boosterDialogData.value_or(BuyBoosterDialogData{});
    BoosterInventory::AddBooster(data.boosterType, data.BoosterCount, source, true, diamondCost);
    // Flushed right after the credit, so the new stock does not wait for a later save while the
    // animations play.
    if (Quindle::DataSavingHelper::HasInstance()) Quindle::DataSavingHelper::Instance()->FlushAll();
}

// Handles only the show and the closing. GiveBooster must have run before it, so that the opener's
// action finds the booster already credited.
void BuyBoosterDialog::FinishReward()
{
    // Works on a copy, since successAction is the opener's code and the dialog's own data may
    // change while it runs.
    const BuyBoosterDialogData data = boosterDialogData.value_or(BuyBoosterDialogData{});
    // The bought booster flies from the dialog onto the button that opened it.
    if (engine::Transform* to = data.flyTo.Get(); to && boosterImage)
        Quindle::TrailEffectUI::Instance()->ShowBooster4PurchaseSucceed(
            &boosterImage->GetTransform(), to, &boosterImage->GetGameObject(), BoughtFlightSeconds, nullptr);
    if (data.successAction) data.successAction();
    Scenes::ThreeMatchSoundManager::PlaySound("BuyPopButton");
    Close();
}

void BuyBoosterDialog::OnGiveupBtnClick()
{
    Close();
}

// Without a user proxy the answer is "1", the same as for a player who can pay.
std::string BuyBoosterDialog::RecordDiamondStatus() const
{
    const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>();
    return user && user->Diamond() < DiamondNeedAmount ? "2" : "1";
}

void BuyBoosterDialog::ShowDiamondShortage()
{
    const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>();
    // With a price of 100 and 30 diamonds the line reports 70 missing; a missing user proxy counts
    // as a balance of 0. A result of zero or less leaves the line hidden.
    const int missing = DiamondNeedAmount - (user ? user->Diamond() : 0);
    if (missing <= 0 || !noDiamondText) return;
    noDiamondText->SetActive(true);
    if (needDiamondText) needDiamondText->SetText(Quindle::GameText::Format(Quindle::TextId{59010}, missing));
}

void BuyBoosterDialog::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // The balance can change while the dialog is open, for instance through the purchase itself.
    // Comparing the text first avoids setting the label again on frames without a change.
    if (const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>(); user && DiamondBalance)
        if (const std::string shown = std::to_string(user->Diamond()); DiamondBalance->text != shown)
            DiamondBalance->SetText(shown);
}

} // namespace Pombrel::Game::Common
