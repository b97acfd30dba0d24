// The base of the more-moves dialogs: the offer being made, its advert and diamond payments, the diamond
// flight, and the hand-over of the moves and boosters to the level, which then plays on.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match3/model/MoreMovesOffers.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Scenes
{
class CandyGameScene;
}

namespace Pombrel::Game::Common
{

// Where a press came from: only the dialog's own buttons close the dialog themselves.
enum class PressFrom : int
{
    Self = 0,
    ActivityContinue = 1,
    ConsecutiveSuccessContinue = 2,
};

class GetStepBaseDialog : public Quindle::BaseDialog
{
public:
    static constexpr const char* AdPlacement = "zest_level_get_step_R";

    // The offer in force, shared by the more-moves dialogs.
    static GetMoreStepGoodsModel& GoodModel();
    static void SetGoodModel(GetMoreStepGoodsModel model) { GoodModel() = std::move(model); }

    void SetGameScene(Scenes::CandyGameScene* scene);
    void SetDiamondFromAndTo(engine::Transform* from, engine::Transform* to);
    void HandleAdButtonPressLogic(PressFrom pressFrom, std::function<void()> onSuccess);
    void HandleBuyButtonPressLogic(PressFrom pressFrom, std::function<void()> onSuccess);
    // Flies the diamonds once per purchase; `completion` runs when they land.
    void PayDiamondAnim(std::function<void()> completion);
    void OnRewardExtraStep(const std::string& source, bool closeSelf, int diamondCount);
    int GetExtraStep(const std::string& source) const
    {
        return source == "ad" ? extraStepForAd : extraStepForDiamond;
    }

    engine::Ref<Scenes::CandyGameScene> candyGameScene;
    int level = 0;
    std::string levelType = "normal_level";
    int RecordContent = 0;
    int extraStepForDiamond = 0;
    int extraStepForAd = 0;
    bool hasBuy = false;
    engine::Ref<engine::Transform> diamondFrom;
    engine::Ref<engine::Transform> diamondTo;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Pombrel::Game::Common
