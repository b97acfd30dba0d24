// The start of a level's play: the goals shown large in the middle of the screen, then the level's tutorial
// when it has one, and only after both the offers of the level start (the board boosters chosen before it).
// While this runs the hint and a timed level's clock stand still, and the booster buttons wait.
#pragma once

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class LevelStartGuide
{
public:
    static constexpr const char* GuideSaveParam = "GUIDE_SAVE_PARAM_1";

    explicit LevelStartGuide(CandyGameScene& scene) : m_scene(scene) {}

    // Shows the goals (the level screen's showcase), then asks the level screens for the level's tutorial;
    // a board under test skips both and has its buttons at once.
    void Try2GuidePlay();
    // The tutorial is over (or there was none): play and the level start's offers go on.
    void OnGuidePlayEnd(bool hasShowGuide);
    void Reset() { bottomButtonsEnabled = false; }

    // The booster buttons take presses once the goals have been shown.
    bool bottomButtonsEnabled = false;

private:
    void OnShowcaseClosed();

    CandyGameScene& m_scene;
};

} // namespace Pombrel::Game::Scenes
