// The game's static life-cycle hub: the entry component passes every engine callback on to it.
#pragma once

namespace Quindle
{

class GameEntry;

// The scene kinds by scene id; only the idle world has a name of its own.
enum class SceneType
{
    SuccessScene = 1,
};

class MainController
{
public:
    // The entry component, set once it has started; null before and after it.
    static GameEntry* Main() { return s_main; }
    static void SetMain(GameEntry* entry) { s_main = entry; }
    // The id of the scene switched to last (a DRScene id), 0 before the first switch.
    static int CurSceneType() { return s_curSceneType; }
    static void SetCurSceneType(int sceneId) { s_curSceneType = sceneId; }

    // The A/B groups start here once the services that hold them exist. The web image cache runs on its own
    // host component of the framework object (start, late update, pause and quit).
    static void Start() {}
    static void Update() {}
    static void LateUpdate() {}
    static void FixedUpdate() {}
    static void OnPause(bool /*pause*/) {}
    static void OnFocus(bool /*focus*/) {}
    static void OnQuit() {}
    static void OnSceneLoaded(int /*sceneIndex*/) {}

    // Back to the state before start: the framework calls it when a run begins and ends.
    static void Reset()
    {
        s_main = nullptr;
        s_curSceneType = 0;
    }

private:
    static inline GameEntry* s_main = nullptr;
    static inline int s_curSceneType = 0;
};

} // namespace Quindle
