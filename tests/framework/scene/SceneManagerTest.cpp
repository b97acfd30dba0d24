// Scene manager: additive loads through the resource manager, progress and outcome events, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/event/EventManager.h"
#include "framework/scene/SceneEvents.h"
#include "framework/scene/SceneManager.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;

namespace
{
// Runs the framework's SceneManager against a real engine, with the fake resource manager between
// them. Each scene is registered in code under its asset path, so no scene files are needed. A
// request goes from SceneManager to the fake and on to the engine, and its outcome comes back as
// an event that the fixture turns into a line of text. Requests take effect over frames, so the
// tests call Frame between asking and checking.
const std::string kWorld = "Assets/GameMain/Scenes/SuccessScene.scene";
const std::string kLevel = "Assets/GameMain/Scenes/CandyGameScene.scene";

class Framework_Scene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each scene creates one object with its own name, by which a test can tell that the
        // scene's content was really built.
        engine::SceneManager::RegisterScene(kWorld,
                                            [](engine::Scene&) { engine::GameObject::Create("World"); });
        engine::SceneManager::RegisterScene(kLevel,
                                            [](engine::Scene&) { engine::GameObject::Create("Board"); });
        scenes.SetResourceManager(&resources);
        // Makes one handler per label. A successful load adds the scene name to the line and an
        // update adds the progress; the other events log the bare label.
        auto record = [this](const char* what)
        {
            return EventHandler(
                [this, what](const void*, const GameEventArgs& e)
                {
                    std::string line = what;
                    if (e.Id() == LoadSceneSuccessEventArgs::EventId())
                        line.append(" ").append(
                            static_cast<const LoadSceneSuccessEventArgs&>(e).sceneAssetName);
                    else if (e.Id() == LoadSceneUpdateEventArgs::EventId())
                        line.append(" ").append(
                            std::to_string(static_cast<const LoadSceneUpdateEventArgs&>(e).progress)
                                .substr(0, 3));
                    else if (e.Id() == LoadSceneFailureEventArgs::EventId())
                        errors.push_back(static_cast<const LoadSceneFailureEventArgs&>(e).errorMessage);
                    log.push_back(line);
                });
        };
        events.Subscribe(LoadSceneSuccessEventArgs::EventId(), record("loaded"));
        events.Subscribe(LoadSceneFailureEventArgs::EventId(), record("load failed"));
        events.Subscribe(LoadSceneUpdateEventArgs::EventId(), record("progress"));
        events.Subscribe(UnloadSceneSuccessEventArgs::EventId(), record("unloaded"));
        events.Subscribe(UnloadSceneFailureEventArgs::EventId(), record("unload failed"));
    }
    // A frame: the engine finishes scene loads at its end, the event pool delivers on the next update.
    void Frame()
    {
        // The engine steps first, so that an outcome it produces is already with the event manager
        // when that is updated.
        engine.Step(0.016);
        events.Update(0.016f, 0.016f);
    }
    // The engine must exist before any load or unload, because the fake reaches it through
    // Engine::Current(). Likewise events is declared before scenes, which is constructed with it
    // and destroyed first.
    engine::Engine engine;
    EventManager events;
    SceneManager scenes{events};
    test::FakeResourceManager resources;
    std::vector<std::string> log;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(Framework_Scene, LoadReportsProgressThenSuccessAndTheSceneIsThere)
{
    scenes.LoadScene(kWorld, 0, &log);
    EXPECT_TRUE(scenes.SceneIsLoading(kWorld));
    EXPECT_FALSE(scenes.SceneIsLoaded(kWorld));
    Frame();
    EXPECT_TRUE(scenes.SceneIsLoaded(kWorld));
    EXPECT_FALSE(scenes.SceneIsLoading(kWorld));
    Frame();
    // The fake reports progress once, at 0, as soon as the load starts, so exactly one progress
    // line comes before the success.
    EXPECT_EQ(log, (std::vector<std::string>{"progress 0.0", "loaded " + kWorld}));
    ASSERT_NE(engine.Scenes().GetSceneByName(kWorld), nullptr);
    EXPECT_NE(engine.Scenes().GetSceneByName(kWorld)->Find("World"), nullptr);
    EXPECT_EQ(scenes.GetLoadedSceneAssetNames(), std::vector<std::string>{kWorld});
}

TEST_F(Framework_Scene, SwitchingLoadsTheNewSceneThenUnloadsTheOld)
{
    scenes.LoadScene(kWorld);
    Frame();
    // A copy taken before the new load: it leaves out kLevel, and the loop below does not walk a
    // list that UnloadScene is changing.
    const auto before = scenes.GetLoadedSceneAssetNames();
    scenes.LoadScene(kLevel);
    Frame();
    for (const auto& name : before)
        scenes.UnloadScene(name);
    // True without another frame, because the fake answers an unload inside the call. Only the
    // event has to wait for the next Frame.
    EXPECT_FALSE(scenes.SceneIsLoaded(kWorld));
    Frame();
    EXPECT_EQ(scenes.GetLoadedSceneAssetNames(), std::vector<std::string>{kLevel});
    EXPECT_EQ(engine.Scenes().GetSceneByName(kWorld), nullptr);
    EXPECT_EQ(log.back(), "unloaded");
}

TEST_F(Framework_Scene, RefusalsAreFailureEventsWithTheReason)
{
    scenes.LoadScene(kWorld);
    scenes.LoadScene(kWorld); // while loading
    scenes.LoadScene("");
    scenes.UnloadScene(kLevel); // never loaded
    Frame();
    scenes.LoadScene(kWorld);                                 // loaded already
    scenes.LoadScene("Assets/GameMain/Scenes/Nowhere.scene"); // the engine does not know it
    Frame();
    Frame();
    // Five requests are refused but only four reasons are kept: the handler stores the text of
    // load failures, while the failed unload shows up just as a line in log.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "Scene asset '" + kWorld + "' is being loaded.");
    EXPECT_EQ(errors[1], "Scene asset name is invalid.");
    EXPECT_EQ(errors[2], "Scene asset '" + kWorld + "' is already loaded.");
    // Only the name is looked for, since the fake passes on the engine's own error text for this
    // one.
    EXPECT_NE(errors[3].find("Nowhere.scene"), std::string::npos);
    EXPECT_NE(std::find(log.begin(), log.end(), "unload failed"), log.end());
    // A failed load must also leave the loading state, or a later attempt would be refused as
    // still being loaded.
    EXPECT_FALSE(scenes.SceneIsLoading("Assets/GameMain/Scenes/Nowhere.scene"));
    // The folder and the extension are both dropped.
    EXPECT_EQ(SceneManager::GetSceneName(kLevel), "CandyGameScene");
}
