// The test hooks the features added.
#include "game/core/TestHookList.h"

namespace Quindle
{

void TestHookList::Once(std::string name, TestHookGate gate, std::function<bool()> ready,
                        std::function<void()> run)
{
    TestHook hook;
    hook.name = std::move(name);
    hook.gate = gate;
    hook.start = [ready = std::move(ready), run = std::move(run)](std::string_view) -> TestHook::Step
    {
        // The step holds its own copies of both callables, so start can be called more than once.
        // Returning false leaves the hook to be stepped again; without a ready test, run is called
        // on the first step.
        return [ready, run]
        {
            if (ready && !ready()) return false;
            run();
            return true;
        };
    };
    Add(std::move(hook));
}

const TestHook* TestHookList::Find(std::string_view text, std::string_view* argument) const
{
    for (const TestHook& hook : m_hooks)
    {
        // The first match in the order of adding wins, so a short prefix added early hides a
        // longer one that begins with it.
        if (hook.takesArgument ? text.substr(0, hook.name.size()) != hook.name : text != hook.name) continue;
        if (argument) *argument = hook.takesArgument ? text.substr(hook.name.size()) : std::string_view{};
        return &hook;
    }
    return nullptr;
}

} // namespace Quindle
