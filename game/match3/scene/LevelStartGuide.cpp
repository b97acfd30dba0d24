// The goal showcase and the tutorial hand-over at the start of a level.
#include "game/match3/scene/LevelStartGuide.h"

#include "engine/core/Log.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/match3/levels/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

void LevelStartGuide::Try2GuidePlay()
{
    Core::Match3Settings::SetInt(GuideSaveParam, 1);
    if (m_scene.TestMode)
    {
        bottomButtonsEnabled = true;
        return;
    }
    m_scene.SetFlag(Flag::OnCandyGuide, true);
    if (!m_scene.listeners.onGoalShowcase)
    {
        OnShowcaseClosed();
        return;
    }
    engine::Ref<CandyGameScene> scene(&m_scene);
    const unsigned board = m_scene.BoardSerial();
    m_scene.listeners.onGoalShowcase(
        [scene, board]
        {
            // A showcase that outlives its board (a restart) hands over nothing.
            if (scene && scene->BoardSerial() == board) scene->guide.OnShowcaseClosed();
        });
}

void LevelStartGuide::OnShowcaseClosed()
{
    bottomButtonsEnabled = true;
    switch (m_scene.currentSelectLevel)
    {
    case 7:
        Common::PuzzleMatchManager::SetHavePlayLevel8(1);
        break;
    case 9:
        Common::PuzzleMatchManager::SetHavePlayLevel10(1);
        break;
    case 13:
        Common::PuzzleMatchManager::SetHavePlayLevel13(1);
        break;
    default:
        break;
    }
    if (!m_scene.listeners.onLevelGuide)
    {
        OnGuidePlayEnd(false);
        return;
    }
    engine::Ref<CandyGameScene> scene(&m_scene);
    const unsigned board = m_scene.BoardSerial();
    m_scene.listeners.onLevelGuide(
        [scene, board](bool shown)
        {
            if (scene && scene->BoardSerial() == board) scene->guide.OnGuidePlayEnd(shown);
        });
}

void LevelStartGuide::OnGuidePlayEnd(bool hasShowGuide)
{
    m_scene.SetFlag(Flag::OnCandyGuide, false);
    engine::Log::Info("on guide play end");
    m_scene.props.CheeckAndShowExtra(hasShowGuide ? 0.5f : 0.0f);
}

} // namespace Pombrel::Game::Scenes
