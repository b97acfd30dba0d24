// The covered scene switch.
#include "game/ui/SceneTransition.h"

#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/UIServices.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

void SceneTransition::PerformTransition(const std::string& sceneConfig, float)
{
    // The key is taken by value, so the routine keeps its own copy across the waits after the
    // caller's string is gone.
    StartRoutine(Transition(sceneConfig));
}

engine::Routine SceneTransition::Transition(std::string sceneConfig)
{
    ISceneProcedure* start = SceneState::Current();
    const bool intoLevel = sceneConfig == Constant::Config::CandyScene;
    // Two trips are covered: idle world to the level key, and match-3 to the success key. A level
    // key asked for from inside a level fails both tests and switches at once.
    const bool covered = start && ((start->SceneKind() == ISceneProcedure::Kind::IdleWorld && intoLevel) ||
                                   (start->SceneKind() == ISceneProcedure::Kind::Match3 &&
                                    sceneConfig == Constant::Config::SceneSuccess));
    if (!covered)
    {
        // With no procedure running there is nothing to switch through, so the request ends here
        // without effect.
        if (start) start->SwitchScene(sceneConfig, false);
        co_return;
    }
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::UILaunchCandy);
    co_await engine::WaitForSeconds(CoverSeconds);
    start->SwitchScene(sceneConfig, false);
    // Only the two covered trips get this far, so a key other than the level's means the idle
    // world.
    const ISceneProcedure::Kind target =
        intoLevel ? ISceneProcedure::Kind::Match3 : ISceneProcedure::Kind::IdleWorld;
    // Bound first: g++ 12 destroys objects made inside a co_await operand twice.
    engine::WaitUntil arrived(
        [target]
        {
            ISceneProcedure* now = SceneState::Current();
            return now && now->SceneKind() == target;
        });
    // The cover stays until the target kind has entered; a null current procedure in between
    // counts as not yet arrived.
    co_await arrived;
    co_await engine::WaitForSeconds(CoverSeconds);
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::CloseUIForm(*ui, UIFormType::UILaunchCandy);
}

} // namespace Quindle
