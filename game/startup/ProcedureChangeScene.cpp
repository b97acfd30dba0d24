// Changing scene: the load of the new scene, the unload of the old ones, the music, then the scene's
// procedure.
#include "game/startup/ProcedureChangeScene.h"

#include "engine/core/Log.h"
#include "framework/base/BaseManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scene/SceneEvents.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/MainController.h"
#include "game/core/UIServices.h"
#include "game/datatables/DRScene.h"
#include "game/localization/GameText.h"
#include "game/resources/AssetUtility.h"
#include "game/startup/ProcedureCandyScene.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupFailures.h"
#include "game/ui/MessageManager.h"
#include "game/ui/SoundExtension.h"

namespace Quindle
{

namespace
{
// Carries out one scene change. OnEnter quiets the old scene and starts loading the one whose id
// lies in the machine's data under NextSceneId, so that id must be set before entry. The load's
// events, matched to this procedure by their user data, either finish the change in
// DoChangeSceneCallBack or end in Fail. Neither switches procedure: they leave flags and an id
// behind, and OnUpdate reads them to enter the new scene's procedure or go back to the previous
// one.
template <typename T> const T* As(const framework::GameEventArgs& e)
{
    return dynamic_cast<const T*>(&e);
}
} // namespace

// Puts the fields back to their first values. It drops `m_subscribed` without unsubscribing, so
// OnLeave or OnDestroy must have run first.
void ProcedureChangeScene::Clear()
{
    ProcedureBase::Clear();
    m_IsChangeSceneComplete = false;
    m_BackgroundMusicId = 0;
    loadedSceneAssetNames.clear();
    m_loadingSceneAssetName.clear();
    m_subscribed = false;
    m_failed = false;
    m_returnToSceneId = 0;
}

// A value never set reads as 0, which OnEnter then looks up like any other id.
int ProcedureChangeScene::ReadNextSceneId(ProcedureOwner& procedureOwner)
{
    const auto* id = procedureOwner.GetData<framework::VarInt>(NextSceneId);
    return id ? id->Value : 0;
}

void ProcedureChangeScene::OnEnter(ProcedureOwner& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    // Puts listeners of the progress back to zero before the load reports any of its own.
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {EventArg(0.0f)});
    // The flag stays true after a successful change. Carried into the next one, it would make
    // OnUpdate switch procedure before the new scene had loaded.
    m_IsChangeSceneComplete = false;
    m_failed = false;
    m_returnToSceneId = 0;
    // Comes before LoadScene, so an event raised as soon as the load starts still finds its
    // handler.
    Subscribe();

    if (framework::SoundManager* sound = GameEntry::Sound())
    {
        // Sounds still loading are stopped as well as those loaded, or they could start up in the
        // middle of the change. The entities below are treated the same way.
        sound->StopAllLoadingSounds();
        sound->StopAllLoadedSounds();
    }
    if (framework::EntityManager* entity = GameEntry::Entity())
    {
        entity->HideAllLoadingEntities();
        entity->HideAllLoadedEntities();
    }
    if (framework::BaseManager* base = GameEntry::Base()) base->ResetNormalGameSpeed();

    const int sceneId = ReadNextSceneId(procedureOwner);
    framework::DataTableManager* tables = GameEntry::DataTable();
    auto* sceneTable = tables ? tables->GetDataTable<DRScene>() : nullptr;
    const DRScene* row = sceneTable ? sceneTable->GetDataRow(sceneId) : nullptr;
    // A missing table and a missing row both end here, before any load has started and with the
    // old scenes untouched.
    if (!row)
    {
        Fail("scene " + std::to_string(sceneId), AssetUtility::GetDataTableAsset("Scene", true),
             "the scene table has no row with the id " + std::to_string(sceneId));
        return;
    }
    // Kept in a field because the music starts only when the load has succeeded, long after `row`
    // is out of scope.
    m_BackgroundMusicId = row->BackgroundMusicId();

    framework::SceneManager* scenes = GameEntry::Scene();
    if (!scenes) return;
    // Taken before the load begins, so the list names only the old scenes. Taken later it could
    // include the new one, which DoChangeSceneCallBack would then unload.
    loadedSceneAssetNames = scenes->GetLoadedSceneAssetNames();
    m_loadingSceneAssetName = AssetUtility::GetSceneAsset(row->AssetName());
    // `this` travels as the load's user data; the handlers compare it to tell this load from
    // others.
    scenes->LoadScene(m_loadingSceneAssetName, 0, this);
}

void ProcedureChangeScene::Subscribe()
{
    framework::EventManager* events = GameEntry::Event();
    // One flag stands for all four subscriptions, so they are made together here and removed
    // together in Unsubscribe.
    if (!events || m_subscribed) return;
    events->Subscribe(framework::LoadSceneSuccessEventArgs::EventId(),
                      {this, &ProcedureChangeScene::OnLoadSceneSuccess});
    events->Subscribe(framework::LoadSceneFailureEventArgs::EventId(),
                      {this, &ProcedureChangeScene::OnLoadSceneFailure});
    events->Subscribe(framework::LoadSceneUpdateEventArgs::EventId(),
                      {this, &ProcedureChangeScene::OnLoadSceneUpdate});
    events->Subscribe(framework::LoadSceneDependencyAssetEventArgs::EventId(),
                      {this, &ProcedureChangeScene::OnLoadSceneDependencyAsset});
    m_subscribed = true;
}

void ProcedureChangeScene::Unsubscribe()
{
    framework::EventManager* events = GameEntry::Event();
    // OnLeave and OnDestroy both come through here; the second call finds the flag down and does
    // nothing.
    if (!events || !m_subscribed) return;
    events->Unsubscribe(framework::LoadSceneSuccessEventArgs::EventId(),
                        {this, &ProcedureChangeScene::OnLoadSceneSuccess});
    events->Unsubscribe(framework::LoadSceneFailureEventArgs::EventId(),
                        {this, &ProcedureChangeScene::OnLoadSceneFailure});
    events->Unsubscribe(framework::LoadSceneUpdateEventArgs::EventId(),
                        {this, &ProcedureChangeScene::OnLoadSceneUpdate});
    events->Unsubscribe(framework::LoadSceneDependencyAssetEventArgs::EventId(),
                        {this, &ProcedureChangeScene::OnLoadSceneDependencyAsset});
    m_subscribed = false;
}

void ProcedureChangeScene::OnLoadSceneUpdate(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadSceneUpdateEventArgs>(e);
    // Skips events of another type, for which As gives null, and loads that were started by
    // someone else.
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {EventArg(args->progress)});
}

void ProcedureChangeScene::OnLoadSceneSuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadSceneSuccessEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    DoChangeSceneCallBack();
}

void ProcedureChangeScene::DoChangeSceneCallBack()
{
    // An id of 0 or less means the scene has no music; the silence begun in OnEnter then goes on.
    if (m_BackgroundMusicId > 0)
        if (framework::SoundManager* sound = GameEntry::Sound())
            SoundExtension::PlayMusic(*sound, m_BackgroundMusicId);
    // The old scenes go only once the new one is in. A failed load therefore still has a scene to
    // go back to.
    if (framework::SceneManager* scenes = GameEntry::Scene())
        for (const std::string& name : loadedSceneAssetNames)
            scenes->UnloadScene(name);
    // Our loader frees an asset as soon as nothing holds it, so there is nothing further to unload.
    m_IsChangeSceneComplete = true;
    // CurSceneType is not yet updated by this change: OnUpdate sets the new id later and announces
    // it with SceneChangeSuccess.
    EventManager::Instance().NotifyEvent(Constant::Event::SceneLoadedSuccess,
                                         {EventArg(MainController::CurSceneType())});
}

void ProcedureChangeScene::OnLoadSceneFailure(const void*, const framework::GameEventArgs& e)
{
    const auto* args = As<framework::LoadSceneFailureEventArgs>(e);
    if (!args || !framework::UserDataIs(args->userData, this)) return;
    // The old scenes are still loaded; the player would otherwise look at the cover for good without a word.
    Fail("scene '" + framework::SceneManager::GetSceneName(args->sceneAssetName) + "'", args->sceneAssetName,
         args->errorMessage);
}

void ProcedureChangeScene::Fail(const std::string& what, const std::string& asset, const std::string& error)
{
    // Lets SwitchScene accept a new change although this procedure is still the current one.
    m_failed = true;
    const int previous = MainController::CurSceneType();
    framework::ConfigManager* config = GameEntry::Config();
    // Going back needs a scene that one of the two procedures runs. If the ids are 2 and 3, a
    // failed load of 3 from scene 2 has previous 2 and returns there. At first start previous is
    // 0, so there is nowhere to return to. An id missing from the configuration reads as 0 and
    // cannot match either, since previous is not 0 by then.
    const bool runsAScene = previous != 0 && config &&
                            (previous == config->GetInt(Constant::Config::SceneSuccess, 0) ||
                             previous == config->GetInt(Constant::Config::CandyScene, 0));
    if (!runsAScene)
    {
        StartupFailures::Add(what, asset, error);
        return;
    }
    engine::Log::Error("The " + what + " could not be loaded from '" + asset + "': " + error +
                       "; the game goes back to scene " + std::to_string(previous));
    // Only noted here and acted on in the next OnUpdate, because Fail can be called while OnEnter
    // is still running.
    m_returnToSceneId = previous;
    MessageManager::Instance().Toast(GameText::Get(SceneFailedText));
}

void ProcedureChangeScene::ReturnToPreviousScene(ProcedureOwner& procedureOwner)
{
    // Copied and cleared first, so one failure leads to one return.
    const int sceneId = m_returnToSceneId;
    m_returnToSceneId = 0;
    // Replaces the id of the scene that failed, so the machine's data names the scene really
    // running. CurSceneType needs no change, as it is set only after a success.
    procedureOwner.SetData<framework::VarInt>(NextSceneId, sceneId);
    // The music stopped when the change began; the scene the player is back in has its own.
    if (framework::DataTableManager* tables = GameEntry::DataTable())
        if (auto* scenes = tables->GetDataTable<DRScene>())
            if (const DRScene* row = scenes->GetDataRow(sceneId); row && row->BackgroundMusicId() > 0)
                if (framework::SoundManager* sound = GameEntry::Sound())
                    SoundExtension::PlayMusic(*sound, row->BackgroundMusicId());
    // Fail lets only the two configured scenes through, so whatever is not the match-3 scene is
    // the idle world.
    framework::ConfigManager* config = GameEntry::Config();
    if (config && sceneId == config->GetInt(Constant::Config::CandyScene, 0))
        ChangeState<ProcedureCandyScene>(procedureOwner);
    else
        ChangeState<ProcedureSuccess>(procedureOwner);
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(const void*, const framework::GameEventArgs&) {}

void ProcedureChangeScene::OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds,
                                    float realElapsedSeconds)
{
    ProcedureBase::OnUpdate(procedureOwner, elapsedSeconds, realElapsedSeconds);
    // Checked first because a failed load never sets the completion flag; the wait below would
    // otherwise go on without end.
    if (m_returnToSceneId != 0)
    {
        ReturnToPreviousScene(procedureOwner);
        return;
    }
    if (!m_IsChangeSceneComplete) return;
    const int sceneId = ReadNextSceneId(procedureOwner);
    framework::ConfigManager* config = GameEntry::Config();
    // The configuration is read on every check, so the ids follow it should it ever change.
    if (config && sceneId == config->GetInt(Constant::Config::SceneSuccess, 0))
        ChangeState<ProcedureSuccess>(procedureOwner);
    else if (config && sceneId == config->GetInt(Constant::Config::CandyScene, 0))
        ChangeState<ProcedureCandyScene>(procedureOwner);
    else
    {
        StartupFailures::Add("scene " + std::to_string(sceneId),
                             AssetUtility::GetConfigAsset("GlobalConfig", false),
                             "the scene id is neither 'Scene.SuccessScene' nor 'Scene.CandyGameScene' of the "
                             "global configuration, so no procedure runs it");
        // With the flag left up, the same failure would be added again on every update. `m_failed`
        // opens the way for another SwitchScene.
        m_IsChangeSceneComplete = false;
        m_failed = true;
        return;
    }
    // Reached only when a procedure was chosen for the scene; an unknown id has returned above.
    // CurSceneType thus keeps naming the last scene that ran, which Fail relies on to find the way
    // back.
    MainController::SetCurSceneType(sceneId);
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeSuccess, {EventArg(sceneId)});
}

void ProcedureChangeScene::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown)
{
    // Done before the base leaves, so a late event of this load no longer reaches a procedure that
    // is not current.
    Unsubscribe();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureChangeScene::OnDestroy(ProcedureOwner& procedureOwner)
{
    // Catches a destroy that comes without a leave, while the handlers are still registered.
    Unsubscribe();
    ProcedureBase::OnDestroy(procedureOwner);
}

} // namespace Quindle
