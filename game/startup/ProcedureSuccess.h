// The idle world's procedure: its forms while the world is shown, and their closing when it is left.
#pragma once

#include "game/startup/ProcedureBase.h"

namespace framework
{
class GameEventArgs;
}

namespace Quindle
{

class ProcedureSuccess final : public ProcedureBase
{
public:
    static constexpr const char* LaunchCanvasName = "LaunchCanvas";

    Kind SceneKind() const override { return Kind::IdleWorld; }
    bool IsStarted() const { return m_StartGame; }
    void StartGame() { m_StartGame = true; }
    // True until the idle world has been entered once.
    bool IsFirstIntoHall() const { return isFirstIntoHall; }
    void Clear() override;
    // The splash of the entry scene, under the first form root, goes once the first scene after it is up.
    static void DestroyLaunchCanvas();

protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

private:
    void OnOpenUIFormSuccess(const void* sender, const framework::GameEventArgs& e);
    void Subscribe();
    void Unsubscribe();
    bool m_StartGame = false;
    bool isFirstIntoHall = true;
    bool m_subscribed = false;
};

} // namespace Quindle
