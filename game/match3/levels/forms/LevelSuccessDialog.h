// The dialog of a won level: its reward (diamonds, and coins where a caller passes any), a count-up of extra
// diamonds, one advert that raises the reward, and the flight that credits it; then on to the next level's
// goal dialog or back to the idle world.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/match3/model/LevelEnums.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

struct LevelSuccessDialogData
{
    int levelNum = 0;
    LevelType levelType = LevelType::Normal;
    int RewardCoinCount = 300;
    int RewardDiamondCount = 10;
    int extraRewardDiamondCount = 0;
    int LeftStep = 0;
    std::string source;
    std::function<void()> NextCloseAction;
    std::function<void()> BackCloseAction;
    bool bonusLevel = false;
    int baseCoinCount = 0;
};

// Form 10308.
class LevelSuccessDialog : public Quindle::BaseDialog
{
public:
    enum class Status : int
    {
        Empty = 0,
        CoinAd = 1,
        DiamondAd = 2,
        Continue = 3,
    };

    static void BuildLayout(engine::GameObject& root);

    static void OpenLevelSuccessPopup(int levelId, int levelType, int leftStep, int resultCoin,
                                      int resultDiamond, int extraRewardDiamond, bool bonusLevel);
    // Follow-up screens to show before the next level (nothing in the game queues any yet).
    static std::deque<std::function<void()>>& CheckActivityQueue();
    static void DoNextAction(int levelId, int levelType);
    static void MoveQueueNext(int levelID, bool ClickPlayBtn);
    static void DoBackAction(int levelId, int levelType);
    static void ToNextLevel(int levelId);
    static void OnCollectItemGoalDlgCloseClick();

    // The multiplier of the pointer's angle: 2 near the top, 1.5 and 1.2 further out, else 1.
    static float DoubledMultipe(float angle);
    static int GetSpinDiamond(float angle);
    // The diamonds credited for a multiplier: never fewer than the level's own reward.
    static int MultipliedDiamonds(int base, int extra, float multi);

    void SwitchStatus(Status status, bool animate);
    void OnClickNextBtn();
    void BackToDressUp();
    void ClickDoubleBtn();
    void ClickNormalBtn();
    void OnCoinAdBtnClick();
    void OnCoinNormalBtnClick();
    void AddValueMulti(bool adGet, float multi, bool isDiamond);
    bool NeedGuide() const;

    Status status = Status::Empty;
    std::optional<LevelSuccessDialogData> data;
    float currentAngle = 30;
    float clickAdAngle = 30;
    bool isClosing = false;
    bool adGet = false;
    int rewardDiamondNum = 0;
    bool HasGotLevelReward = false;
    bool m_weekendMultiplyAni = false;

    engine::Ref<engine::GameObject> OnlyCoinContain;
    engine::Ref<engine::GameObject> CoinAndDiamondContain;
    engine::Ref<engine::GameObject> valueBar;
    engine::Ref<engine::ui::Text> DiamondText;
    engine::Ref<engine::ui::Text> LittleCoinText;
    engine::Ref<engine::ui::Text> CoinText;
    engine::Ref<engine::ui::Text> CoinAdText;
    engine::Ref<engine::ui::Text> TitleImage;
    engine::Ref<engine::Transform> CoinBigImage;
    engine::Ref<engine::Transform> MidCoinImage;
    engine::Ref<engine::Transform> MidDiamondImage;
    engine::Ref<engine::GameObject> DiamondAdBtnArea;
    engine::Ref<engine::GameObject> ContinueArea;
    engine::Ref<engine::GameObject> CoinAdBtnArea;
    engine::Ref<engine::GameObject> TapToGetArea;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> MoreButton;
    engine::Ref<engine::GameObject> Finger;
    engine::Ref<engine::GameObject> MovesAddParticle;
    engine::Ref<engine::ui::Text> DiamondBalance;
    engine::Ref<engine::ui::Text> CoinBalance;
    std::vector<engine::Ref<engine::Transform>> stars;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    virtual void UpdateActivityUIOnOpen();
    virtual void OnSwitchToContinue() {}
    virtual void BeforeCoinAndDiamondAnim() {}

private:
    engine::Routine CountUp(int extra);
    engine::Routine ShowFingerLater();
    void EndStep(bool animate);
    // Credits and saves the reward shown (once), then flies it; `done` when the icons have landed.
    void FlyReward(std::function<void()> done);
    void CreditReward();
    int m_heldDiamonds = 0, m_heldCoins = 0;
    void ShowAmounts();
    void PlayStars();
};

} // namespace Pombrel::Game::Common
