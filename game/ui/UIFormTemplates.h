// The templates of the forms this part of the game has, registered under their asset names.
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
