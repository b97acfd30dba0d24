// The game's base of every procedure: the scene switch, the native-dialog flag and the scene-loaded clean-up.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/procedure/ProcedureBase.h"
#include "game/core/EventArg.h"
#include "game/ui/SceneState.h"

namespace Quindle
{

using ProcedureOwner = framework::ProcedureOwner;

class ProcedureBase : public framework::ProcedureBase, public ISceneProcedure
{
public:
    // Confirmation dialogs run their confirm action at once while this is true (start-up has no dialogs yet).
    virtual bool UseNativeDialog() const { return false; }
    // Called on every procedure when a scene change has finished loading; nothing of ours needs it yet.
    virtual void ClearRes(const EventArgList& /*args*/) {}

    // Leaves the current procedure for the scene whose id the global configuration holds under `sceneKey`
    // ("Scene.SuccessScene", "Scene.CandyGameScene"). Ignored while a scene change is under way, so a double
    // tap starts one change; a change that failed takes a new switch. `needFade` is kept for the callers; the
    // cover belongs to the scene transition.
    void SwitchScene(const std::string& sceneKey, bool needFade) override;
    // Which of the two scenes this procedure runs, for the scene transition's cover.
    Kind SceneKind() const override { return Kind::Other; }
    void Escape() {}

    // The machine that entered this procedure last; empty before the first entry or once it is destroyed.
    ProcedureOwner* OwnerState() const { return ownerState.Get(); }

    void Clear() override;

protected:
    void OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

    engine::Ref<ProcedureOwner> ownerState;

private:
    void OnSceneLoadedSuccess(const EventArgList& args) { ClearRes(args); }
    bool m_listening = false;
};

} // namespace Quindle
