// Events of the UI manager: a form opened, an opening that failed, a form closed.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"
#include "framework/ui/UIFormLogic.h"

namespace framework
{

struct OpenUIFormSuccessEventArgs : GameEventArgsOf<OpenUIFormSuccessEventArgs>
{
    engine::Ref<UIFormLogic> uiForm; // empty if the form went away before delivery
    float duration = 0;              // seconds its template took to load (0 for a pooled instance)
    UserData userData;
    void Clear() override
    {
        uiForm.Reset();
        duration = 0;
        userData.reset();
    }
};

struct OpenUIFormFailureEventArgs : GameEventArgsOf<OpenUIFormFailureEventArgs>
{
    int serialId = 0;
    std::string uiFormAssetName;
    std::string uiGroupName;
    bool pauseCoveredUIForm = false;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        uiFormAssetName.clear();
        uiGroupName.clear();
        pauseCoveredUIForm = false;
        errorMessage.clear();
        userData.reset();
    }
};

struct CloseUIFormCompleteEventArgs : GameEventArgsOf<CloseUIFormCompleteEventArgs>
{
    int serialId = 0;
    std::string uiFormAssetName;
    std::string uiGroupName;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        uiFormAssetName.clear();
        uiGroupName.clear();
        userData.reset();
    }
};

} // namespace framework
