// The scene change: stops sounds, hides entities, loads the scene of a scene-table row, unloads the old ones.
#pragma once

#include <string>
#include <vector>

#include "game/core/TextId.h"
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
// reason. While the game already runs a scene (a switch between the world and a level), the player is told
// and goes back to that scene, which is still loaded; at start-up the failure panel and the run report
// hold it. Either way a later SwitchScene may try again.
class ProcedureChangeScene final : public ProcedureBase
{
public:
    static constexpr const char* NextSceneId = "NextSceneId";

    bool IsChangeSceneComplete() const { return m_IsChangeSceneComplete; }
    // True once this change has failed: a new switch is allowed from here.
    bool HasFailed() const { return m_failed; }
    // The text the player sees when a switch fails and the game goes back (id 51000).
    static constexpr TextId SceneFailedText{51000};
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
    // A load that failed while the old scenes are still in: back to the scene the game ran, if any.
    void Fail(const std::string& what, const std::string& asset, const std::string& error);
    void ReturnToPreviousScene(ProcedureOwner& procedureOwner);
    static int ReadNextSceneId(ProcedureOwner& procedureOwner);

    bool m_IsChangeSceneComplete = false;
    int m_BackgroundMusicId = 0;
    std::vector<std::string> loadedSceneAssetNames;
    std::string m_loadingSceneAssetName;
    bool m_subscribed = false;
    bool m_failed = false;
    int m_returnToSceneId = 0;
};

} // namespace Quindle
