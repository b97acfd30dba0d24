// Opening and closing the scene procedures' forms by form id; a form without a template is skipped.
#pragma once

#include "framework/core/UserData.h"
#include "game/core/UIFormType.h"

namespace Quindle
{

class SceneForms
{
public:
    // Opens the form queued behind mutually exclusive forms; nothing without a UI manager, a form row or a
    // registered template.
    static void Open(UIFormType formId, framework::UserData userData = {});
    // Closes the open form of that id, if any.
    static void Close(UIFormType formId);
    // Whether the form has a registered template.
    static bool IsBuilt(UIFormType formId);
};

} // namespace Quindle
