// The hooks that tests and headless screenshots name in QUINDLE_TEST_HOOK to reach a screen no flow of the
// game opens yet, each added by the feature that owns the screen (`GameRegistry::Get<TestHookList>()`). A
// hook is started once with what follows its name ("unlock-pad:12" gives "12" to the hook "unlock-pad:") and
// then stepped each frame until it says it is done; the start-up's component picks it by the environment.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle
{

// When a hook's steps run.
enum class TestHookGate
{
    // Every frame (a hook over a level checks its board itself).
    Always,
    // While the game is in the idle world's procedure.
    World,
};

struct TestHook
{
    // A step of the frame: true when the hook is done.
    using Step = std::function<bool()>;
    // The whole name, or its prefix when the hook takes an argument ("unlock-pad:").
    std::string name;
    bool takesArgument = false;
    TestHookGate gate = TestHookGate::World;
    // Makes the hook's steps for its argument (empty for a hook without one); an empty step refuses the
    // argument, and the hook is unknown.
    std::function<Step(std::string_view argument)> start;
};

class TestHookList
{
public:
    void Add(TestHook hook) { m_hooks.push_back(std::move(hook)); }
    // A hook that does one thing once `ready` says the game is there.
    void Once(std::string name, TestHookGate gate, std::function<bool()> ready, std::function<void()> run);
    // The hook the environment's text names, with its argument: null when none takes it.
    const TestHook* Find(std::string_view text, std::string_view* argument = nullptr) const;
    const std::vector<TestHook>& All() const { return m_hooks; }

private:
    std::vector<TestHook> m_hooks;
};

} // namespace Quindle
