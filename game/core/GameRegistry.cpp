// The features' registry: their parts kept in the order they were added.
#include "game/core/GameRegistry.h"

namespace Quindle
{

void GameRegistry::AddForm(UIFormType form, std::string assetName,
                           std::function<void(engine::GameObject&)> build)
{
    m_forms.push_back({form, std::move(assetName), std::move(build)});
}

void GameRegistry::At(StartupMoment moment, std::string name, std::function<void()> run)
{
    // An empty function must stay empty: wrapped in the lambda below it would look callable and
    // throw when run. Passed on like this, the step is still listed by Steps but skipped by Run.
    if (!run) return At(moment, std::move(name), std::function<void(const GameRegistry&)>{});
    At(moment, std::move(name), [run = std::move(run)](const GameRegistry&) { run(); });
}

void GameRegistry::At(StartupMoment moment, std::string name, std::function<void(const GameRegistry&)> run)
{
    m_steps.push_back({moment, std::move(name), std::move(run)});
}

void GameRegistry::Run(StartupMoment moment) const
{
    // Steps get the registry as const, so through it they cannot add to the list while this loop
    // walks it.
    for (const Step& step : m_steps)
        if (step.moment == moment && step.run) step.run(*this);
}

std::vector<std::string> GameRegistry::Steps(StartupMoment moment) const
{
    std::vector<std::string> names;
    // Steps with nothing to run are named too.
    for (const Step& step : m_steps)
        if (step.moment == moment) names.push_back(step.name);
    return names;
}

} // namespace Quindle
