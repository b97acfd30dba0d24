// The scene that runs now.
#include "game/ui/SceneState.h"

namespace Quindle
{

namespace
{
ISceneProcedure*& Running()
{
    // A function-local static holds the one slot that the whole class shares; it is null until a
    // procedure enters.
    static ISceneProcedure* running = nullptr;
    return running;
}
} // namespace

ISceneProcedure* SceneState::Current()
{
    return Running();
}

bool SceneState::InMatch3()
{
    const ISceneProcedure* now = Current();
    return now && now->SceneKind() == ISceneProcedure::Kind::Match3;
}

void SceneState::Entered(ISceneProcedure& procedure)
{
    Running() = &procedure;
}

void SceneState::Left(const ISceneProcedure& procedure)
{
    // Only the running procedure empties the slot: if B has entered before A reports leaving, B
    // stays current.
    if (Running() == &procedure) Running() = nullptr;
}

void SceneState::Clear()
{
    Running() = nullptr;
}

} // namespace Quindle
