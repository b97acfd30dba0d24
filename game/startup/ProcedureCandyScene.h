// The match-3 level's procedure: the idle world's main form goes while a level is played.
#pragma once

#include "game/startup/ProcedureBase.h"

namespace framework
{
class GameEventArgs;
}

namespace Quindle
{

// The level itself is set up by the match-3 scene's own components once the scene has loaded.
class ProcedureCandyScene final : public ProcedureBase
{
public:
    Kind SceneKind() const override { return Kind::Match3; }
    bool IsStarted() const { return m_StartGame; }
    void StartGame() { m_StartGame = true; }
    void Clear() override;

protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

private:
    void OnOpenUIFormSuccess(const void* /*sender*/, const framework::GameEventArgs& /*e*/) {}
    void Subscribe();
    void Unsubscribe();

    bool m_StartGame = false;
    bool m_subscribed = false;
    bool m_firstEntry = true;
};

} // namespace Quindle
