// The dialog of a lost level: try again (with a life, or the refill-lives dialog first) or go back to the
// world.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

struct LevelFailDialogData
{
    int levelNum = 0;
};

// What the level gives a player who keeps failing it (the scene fills the list and drops them on the board).
struct ConsecutiveFailPropDialogData
{
    std::function<void(ConsecutiveFailPropDialogData&)> ConfirmBlock;
    std::vector<CandyBoosterType> SpawnBoosterList;
};

// Form 10304.
class LevelFailDialog : public Quindle::BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    void OnClickCloseBtn();
    void OnClickAgainBtn();
    // The entrance: the panel drops in while its backing darkens, then the icon, the text and Again appear.
    void ShowAction();
    // Restarts the level scene when it is the scene in play.
    static void RestartLevel();

    std::optional<LevelFailDialogData> data;
    int numLevel = 0;
    engine::Ref<engine::ui::Graphic> panelImage;
    engine::Ref<engine::Transform> icon;
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::ui::Text> describe;

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    bool m_answered = false;
};

// The sprite of a gift booster flying to the board after repeated failures.
class FailBoosterAnimationObj
{
public:
    // Index into the four sprites: horizontal 0, vertical 2, round 1, colour bomb 3, anything else 1.
    static int SpriteIndex(CandyBoosterType type);
};

} // namespace Pombrel::Game::Common
