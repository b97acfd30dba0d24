// Carries the framework's managers on the persistent entry object and starts the procedure machine.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/startup/GameHost.h"

namespace engine
{
class GameObject;
}
namespace framework
{
class FrameworkRoot;
}

namespace Quindle
{

class FileLogHelper;
class RoadReport;
class GameEventLog;

// Added last to the entry object, so that it wakes after the loader and the entry component and shuts the
// framework down before any of them goes. At wake-up it makes the framework and sets it up: the built-in
// loader, the configuration reader, the row classes, the sound groups, and the forms' templates, root
// canvas and groups. At the end of its first frame, once the entry component has cached the managers, it
// builds the procedure machine and enters ProcedureLaunch.
class FrameworkComponent : public engine::Component
{
public:
    explicit FrameworkComponent(GameHost host);
    ~FrameworkComponent() override;

    static FrameworkComponent* Current() { return s_current.Get(); }
    framework::FrameworkRoot* Root() const { return m_root.get(); }
    const GameHost& Host() const { return m_host; }

    // The sound groups of the game.
    static constexpr const char* SoundGroups[] = {"Music", "Sound", "UISound", "SleepBGMusic"};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartProcedures();
    void SetUpSound();
    void SetUpForms();
    // The reward flights' sound and the boosters' pictures come from the level screens.
    void WireRewardFlights();
    void Shutdown();

    GameHost m_host;
    std::unique_ptr<framework::FrameworkRoot> m_root;
    std::unique_ptr<FileLogHelper> m_logHelper;
    std::unique_ptr<RoadReport> m_roadReport;
    std::unique_ptr<GameEventLog> m_eventLog;
    int m_reportSection = 0;
    int m_formsReportSection = 0;
    static inline engine::Ref<FrameworkComponent> s_current;
};

} // namespace Quindle
