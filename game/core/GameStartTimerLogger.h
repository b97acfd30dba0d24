// Writes start-up timing summaries to the log: cold start, each warm start, each scene load but the first.
#pragma once

#include "engine/core/Component.h"

namespace Quindle
{

// The phase times would come from the platform's launch milestones, which a desktop run does not have;
// every phase reads 1000 ms, as it did before those milestones were wired, and the cold start adds the
// real time since start-up that the engine measured.
class GameStartTimerLogger : public engine::Component
{
public:
    static constexpr int PhaseMilliseconds = 1000;
    static constexpr const char* FirstRecordTimeKey = "first_record_time";

    static GameStartTimerLogger* Instance() { return s_instance.Get(); }

    void StartLoadScene() {}
    // What a scene load does: nothing the first time, a summary every later time.
    void StopLoadScene();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine ColdStartAfterDelay();
    void WriteColdStart();
    void WriteWarmStart();
    void WriteSceneLoad();

    static inline engine::Ref<GameStartTimerLogger> s_instance;
    bool m_Started = false;
    bool m_Paused = false;
    bool m_FocusRegained = false;
    int m_FirstSceneLoad = 1;
};

} // namespace Quindle
