// The forms of the game: each form's id, its asset name and the layout builder beside its logic, registered
// as the form templates. A feature that registers itself adds its forms in its own Register
// (GameRegistry::AddForm); the other forms are listed here.
#pragma once

#include <string>
#include <vector>

#include "game/core/UIFormType.h"

namespace Quindle
{

class UIFormTemplates
{
public:
    struct Entry
    {
        UIFormType form;
        std::string assetName; // the row's asset name, "<Name>#<id>"
    };
    // The forms built here, each with the asset name its row in the UI form table gives.
    static const std::vector<Entry>& Forms();
    // Registers every builder with engine::Templates (again: a later call replaces the builders).
    static void RegisterAll();
};

} // namespace Quindle
