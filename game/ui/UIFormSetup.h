// Puts the game's form layers on the UI manager: the root canvas and the groups (start-up registers the
// form templates).
#pragma once

#include <array>
#include <string_view>

namespace framework
{
class UIManager;
}

namespace Quindle
{

class UIFormSetup
{
public:
    struct Group
    {
        std::string_view name;
        int depth;
    };
    // The main screen below the popups, the launch page and the covers above them all.
    static constexpr std::array<Group, 3> Groups = {Group{"Default-0", 0}, Group{"Dialog-0", 1},
                                                    Group{"Loading-0", 2}};
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;

    // Makes the root canvas of the forms (scaled from the reference resolution to the screen's shape, kept
    // across scene loads) and adds the groups with the game's group helper. False when the manager already
    // has groups of those names or no engine runs.
    static bool Install(framework::UIManager& ui);
};

} // namespace Quindle
