// The dialog that sells one booster for diamonds or gives it for a rewarded advert.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

enum class OpenBuyBoosterDialogSource : int
{
    LevelGoal = 0,
    Balloon = 1,
    CandyGameBoard = 2,
};

struct BuyBoosterDialogData
{
    int levelNum = 0;
    std::function<void()> successAction;
    CandyBoosterType boosterType = CandyBoosterType::Lollipop;
    OpenBuyBoosterDialogSource OpenFrom = OpenBuyBoosterDialogSource::LevelGoal;
    int BoosterCount = 1;
    // The opener's button, when the booster bought should fly onto it as the dialog closes.
    engine::Ref<engine::Transform> flyTo;
};

// Form 10305, opened by an empty in-level booster button and by a pre-level board-booster button.
class BuyBoosterDialog : public Quindle::BaseDialog
{
public:
    static constexpr int DefaultDiamondNeedAmount = 100;
    static constexpr float BoughtFlightSeconds = 0.6f;

    static void BuildLayout(engine::GameObject& root);

    void SetCandyBooster(CandyBoosterType type);
    void OnBuyButtonPressed();
    void HaveEnoughDiamondToBuy();
    void OnAdButtonPressed();
    // Gives the booster (credited and saved), then finishes: the booster flies to the opener's button, the
    // opener hears of it, and the dialog closes.
    void OnRewardBooster(const std::string& source, int diamondCost);
    void OnGiveupBtnClick();
    // "2" when the player has fewer diamonds than the price, else "1".
    std::string RecordDiamondStatus() const;
    void ShowDiamondShortage();

    // The text id and advert placement of a booster.
    static std::optional<Quindle::TextId> DescriptionTextId(CandyBoosterType type);
    static const char* AdvertPlacement(CandyBoosterType type);

    int DiamondNeedAmount = DefaultDiamondNeedAmount;
    int level = 0;
    std::string level_type = "normal_level";
    bool isPlayingConsumeAnimation = false;

private:
    void GiveBooster(const std::string& source, int diamondCost);
    void FinishReward();

public:
    std::optional<BuyBoosterDialogData> boosterDialogData;
    std::string adTuKey;
    CandyBoosterType type = CandyBoosterType::Lollipop;

    engine::Ref<engine::ui::Text> boosterDescriptionText;
    engine::Ref<engine::ui::Image> boosterImage;
    engine::Ref<engine::ui::Text> boosterAmountText;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> diamondButton;
    engine::Ref<engine::Transform> diamondFrom;
    engine::Ref<engine::Transform> diamondIcon;
    engine::Ref<engine::ui::Text> DiamondText;
    engine::Ref<engine::ui::Text> DiamondBalance;
    engine::Ref<engine::GameObject> noDiamondText;
    engine::Ref<engine::ui::Text> needDiamondText;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

} // namespace Pombrel::Game::Common
