// The home land (form 10083): the house, the human and the car at their levels, a bubble over each with the
// diamonds it has made (a tap collects them), a bar of three upgrade cells paid in stars, the star balance
// and the play button that leaves. Opened from the main form (the player's tap) or by the world's start (it
// pops up by itself and, on leaving, hands over to the stage map, whose start runs the world's next step).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/meta/homeland/HomeLandProxy.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

enum class HomeLandDialogEntranceType
{
    AutoPop = 0,
    UserClick = 1,
};

// One upgrade cell of the bottom bar.
class HomeLandCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> StartCountLab, LvLab, SpeedLab;
    engine::Ref<engine::GameObject> StarIcon;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<RoundedBox> BackImg, DiamondBg, StarBg;

    void RefreshUI(HomeLandItemType type);
    // Whether the cell shows its kind's own colours (the player can pay the next level, or it is the last).
    bool Affordable() const { return m_affordable; }

private:
    bool m_affordable = false;
};

// One diamond bubble over an item: it fills as the item makes diamonds and shows from one whole diamond on.
class HomeLandRewardCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> DiamondCount;
    engine::Ref<engine::ui::Image> Progress;
    HomeLandItemType CellType = HomeLandItemType::House;

    void RefreshUI(HomeLandItemType type);
    void OnEventHandle(const EventArgList& args);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EventManager::EventDelegate m_listener;
};

class HomeLandDialog : public UGuiForm
{
public:
    static constexpr int FormId = 10083;
    static constexpr int UpgradeSoundId = 2031;
    // The tutorial's steps of the home land (the two lowest decimal places of the guide status).
    static constexpr int HomelandGuide1 = 0, HomelandGuide2 = 1, HomelandGuide3 = 2, HomelandGuide4 = 3,
                         HomelandGuide5 = 4, HomelandGuide6 = 5;
    // Where the tutorial may point (guide targets by these names while the form is open).
    static constexpr const char* HouseRewardTarget = "homeland house reward";
    static constexpr const char* HouseCellTarget = "homeland house cell";
    static constexpr const char* PlayTarget = "homeland play";

    struct Data
    {
        std::function<void()> CloseAction;
        HomeLandDialogEntranceType EntranceType = HomeLandDialogEntranceType::UserClick;
    };

    // The home land's tutorial, when the game has it: it shows a step over the form and ends a step when
    // it is the current one (then the form shows the next). Without it every part of the form shows.
    struct Tutorial
    {
        std::function<void(int step)> ShowStep;
        std::function<void(int step)> CloseStep;
    };
    static inline Tutorial tutorial;

    static void BuildLayout(engine::GameObject& root);

    std::array<engine::Ref<HomeLandCell>, 3> cells;         // by kind: house, human, car
    std::array<engine::Ref<HomeLandRewardCell>, 3> rewards; // by kind
    std::array<engine::Ref<engine::ui::Image>, 3> pictures; // HouseBg, HumanBg, CarBg
    std::array<engine::Ref<engine::GameObject>, 3> particles;
    engine::Ref<engine::GameObject> HumanContain, CarContain, BottomBarContain;
    engine::Ref<engine::ui::Button> PlayBtn;
    engine::Ref<engine::ui::RectTransform> PlayerHand;
    engine::Ref<engine::ui::Text> Progress; // the star balance

    void ClickUpgradeCell(HomeLandItemType type);
    void ClickClaimReward(HomeLandItemType type);
    void ClickPlayBackBtn();
    void CheckAndShowGuide();
    void RefreshBar();
    void RefreshRewardCell();
    void RefreshBg();

    const Data& UserData() const { return m_data; }
    // What the last press did, for the run report and the tests: "upgraded", "no stars", "full", "locked".
    const std::string& LastUpgrade() const { return m_lastUpgrade; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnDestroy() override;

private:
    void OnNewUSerGuideStatusChanged(const EventArgList& args);
    void PlayParticle(HomeLandItemType type);
    void ShowUpgradedPicture(HomeLandItemType type);
    void SetStayTimer(bool open);
    void CloseGuide(int step);
    static bool Experiment();
    // A one-shot game-time timer that ends with the form.
    void After(float seconds, std::function<void()> action);

    Data m_data;
    std::string m_lastUpgrade;
    std::int64_t m_openedAt = 0;
    engine::Tween m_hand;
    EventManager::EventDelegate m_guideListener;
};

} // namespace Quindle
