// The scene switch every procedure offers, and its listener of finished scene loads.
#include "game/startup/ProcedureBase.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/startup/ProcedureChangeScene.h"

namespace Quindle
{

namespace
{
constexpr const char* NextSceneId = "NextSceneId";
}

void ProcedureBase::OnInit(ProcedureOwner& procedureOwner)
{
    framework::ProcedureBase::OnInit(procedureOwner);
    EventManager::Instance().AddEventListener(
        Constant::Event::SceneLoadedSuccess,
        EventManager::EventDelegate::Bind<&ProcedureBase::OnSceneLoadedSuccess>(this));
    m_listening = true;
}

void ProcedureBase::OnEnter(ProcedureOwner& procedureOwner)
{
    // The machine has made this its current procedure before it enters it.
    SceneState::Entered(*this);
    framework::ProcedureBase::OnEnter(procedureOwner);
    ownerState = engine::Ref<ProcedureOwner>(&procedureOwner);
}

void ProcedureBase::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown)
{
    framework::ProcedureBase::OnLeave(procedureOwner, isShutdown);
    // A plain leave goes on into the next procedure, which says so as it enters; a shut-down machine runs
    // none.
    if (isShutdown) SceneState::Left(*this);
}

void ProcedureBase::OnDestroy(ProcedureOwner& procedureOwner)
{
    SceneState::Left(*this);
    // The bus outlives the machine; a listener left behind would call into a procedure gone back to its pool.
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::SceneLoadedSuccess,
            EventManager::EventDelegate::Bind<&ProcedureBase::OnSceneLoadedSuccess>(this));
    m_listening = false;
    framework::ProcedureBase::OnDestroy(procedureOwner);
}

void ProcedureBase::Clear()
{
    ownerState.Reset();
    m_listening = false;
}

void ProcedureBase::SwitchScene(const std::string& sceneKey, bool /*needFade*/)
{
    ProcedureOwner* owner = ownerState.Get();
    if (!owner || owner->IsDestroyed()) return;
    // One change at a time; a change that failed lets the player try again.
    if (const auto* change = dynamic_cast<ProcedureChangeScene*>(owner->CurrentState());
        change && !change->HasFailed())
        return;
    framework::ConfigManager* config = GameEntry::Config();
    if (!config || !config->HasConfig(sceneKey))
    {
        // Without the id there is no scene to go to; say so rather than leave the player on a dead screen.
        engine::Log::Error("Can not switch scene: the global configuration has no value '" + sceneKey + "'.");
        return;
    }
    owner->SetData<framework::VarInt>(NextSceneId, config->GetInt(sceneKey));
    owner->ChangeState<ProcedureChangeScene>();
}

} // namespace Quindle
