// The "forms" section of the run report: the ids of the open forms.
#pragma once

#include <nlohmann/json.hpp>

namespace framework
{
class UIManager;
}

namespace Quindle
{

class UIFormsReport
{
public:
    // The form ids of the open forms, groups from the lowest, each group from the bottom up.
    static nlohmann::json OpenFormIds(const framework::UIManager& ui);
    // Adds the section to the run report; returns its id for RunReport::RemoveSection.
    static int Register(const framework::UIManager& ui);
};

} // namespace Quindle
