// The dialog before a level: its number, its goals and the board boosters to take along; Play starts it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/CandyLevel.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

class BoardBoosterBtn;

struct LevelGoalDialogData
{
    int levelNum = 0;
    // "next" from the level button and the success dialog, "restart" from the level scene.
    std::string source;
    std::function<void()> playAction;
    std::function<void()> closeAction;
    // 1 a price floor's match-3 spot, 2 a restart in the level, 3 the next level after a win, 4 a machine of
    // the factories list, 5 the main form's level button.
    int sourceType = 0;
};

// Form 10302.
class LevelGoalDialog : public Quindle::BaseDialog
{
public:
    // The panel is this many layout units per unit of the dialog's height.
    static constexpr float PanelUnitsPerHeight = 3.3f;

    static void BuildLayout(engine::GameObject& root);

    void LoadLevelData(int levelNum);
    virtual void OnPlayButtonPressed();
    virtual float GetDialogHeight(bool isHard) const { return isHard ? 344.0f : 322.0f; }
    void OnCloseButtonPressed();

    // The board boosters chosen on the buttons, in the order the level places them, for the level that
    // starts now (none for a bonus level or while they are locked).
    static std::vector<CandyBoosterType> ChosenBoardBoosters(bool bonusLevel);

    std::optional<LevelGoalDialogData> data;
    int currentLevel = 0;
    std::unique_ptr<CandyLevel> CurrentLevelData;

    engine::Ref<engine::Transform> panelRectTran;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::Transform> goalGroup;
    engine::Ref<engine::ui::Text> goalText;
    engine::Ref<engine::GameObject> warningArea;
    engine::Ref<engine::ui::Text> warningText;
    engine::Ref<engine::GameObject> TargetContain;
    engine::Ref<engine::GameObject> TitleContentObj;
    engine::Ref<engine::GameObject> boosterArea;
    std::vector<engine::Ref<BoardBoosterBtn>> boardBoosters;
    engine::Vector2 waringPos{};
    engine::Vector2 targetContainPos{};

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;

private:
    void Play();
    void SetPanelHeight(float height);
    bool m_playing = false;
};

} // namespace Pombrel::Game::Common
