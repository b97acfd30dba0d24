// The scene change: stops sounds, hides entities, loads the scene of a scene-table row, unloads the old ones.
#pragma once

#include <string>
#include <vector>

#include "game/startup/ProcedureBase.h"

namespace framework
{
class GameEventArgs;
}

namespace Quindle
{

// Entered through SwitchScene with the target scene id in the machine's "NextSceneId". Announces 202 with
// 0 on entry and then with each load progress, 200 with the previous scene id once the new scene is in and
// the old ones are out, and, on the next update, moves on to the scene's procedure and announces 201 with
// the new id. A target without a scene row, or a scene that fails to load, is reported with the id and the
// reason (log, failure panel, run report) and the change stays where it is.
class ProcedureChangeScene final : public ProcedureBase
{
public:
    static constexpr const char* NextSceneId = "NextSceneId";

    bool IsChangeSceneComplete() const { return m_IsChangeSceneComplete; }
    int BackgroundMusicId() const { return m_BackgroundMusicId; }
    void Clear() override;

protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapsedSeconds, float realElapsedSeconds) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& procedureOwner) override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnLoadSceneSuccess(const void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneFailure(const void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneUpdate(const void* sender, const framework::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(const void* sender, const framework::GameEventArgs& e);
    void DoChangeSceneCallBack();
    static int ReadNextSceneId(ProcedureOwner& procedureOwner);

    bool m_IsChangeSceneComplete = false;
    int m_BackgroundMusicId = 0;
    std::vector<std::string> loadedSceneAssetNames;
    std::string m_loadingSceneAssetName;
    bool m_subscribed = false;
};

} // namespace Quindle
