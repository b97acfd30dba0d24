// The player's current world level (the tycoon level), as the pools and self-removing objects read it.
#pragma once

#include <functional>

namespace Quindle
{

// The user data installs where the level comes from (the user proxy, as it registers); until then the level
// reads 0 (no level). A slot, since the resources stand below the user's data.
class WorldLevel
{
public:
    static void SetProvider(std::function<int()> provider) { Provider() = std::move(provider); }
    static int Current()
    {
        const auto& p = Provider();
        return p ? p() : 0;
    }

private:
    static std::function<int()>& Provider()
    {
        static std::function<int()> provider;
        return provider;
    }
};

} // namespace Quindle
