// The main form's level button: it shows the next level's number, and a tap opens that level's goal dialog
// whose Play takes the player into the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/core/TextId.h"

namespace Pombrel::Game::Common
{

class CandyGameButton : public engine::Component
{
public:
    // The source type the main form's own button passes to the entry event.
    static constexpr int MainFormSourceType = 5;
    // "Level {0}".
    static constexpr Quindle::TextId LevelTextId{59601};

    // The button's look under `parent` (a candy on a round plaque, the level number under it, the hand).
    static CandyGameButton& Create(engine::GameObject& parent, engine::Vector2 anchor,
                                   engine::Vector2 position);

    // Opens the goal dialog of the current level (the bonus dialog for the bonus level); its Play switches to
    // the level scene.
    void ClickCandyGameButton(int sourceType);
    // The same without a button (other screens that lead into a level).
    static void OpenCurrentLevel(int sourceType);
    void ShowGuideHand();
    bool CheckShow() const;
    void RefreshButton(const Quindle::EventArgList& args);
    // The label names the next level.
    void ShowLevel();

    engine::Ref<engine::GameObject> GuideHand;
    engine::Ref<engine::ui::Text> LevelText;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Tween m_handTween;
};

} // namespace Pombrel::Game::Common
