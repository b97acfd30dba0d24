// The forms the start-up chain opens and closes by form id, through the game's UI helper.
#pragma once

#include "framework/core/UserData.h"

namespace Quindle
{

class StartupForms
{
public:
    static constexpr int UIMainForm = 10000;
    static constexpr int UINormalGuide = 10007;
    static constexpr int UIFloat = 10997;

    // Opens the form; nothing without a UI manager, a form row or a built template, or while it is open.
    static void Open(int formId, framework::UserData userData = {});
    // Closes the open form of that id, if any.
    static void Close(int formId);
};

} // namespace Quindle
