// A part of a form with a template of its own that follows the form's life cycle.
#pragma once

#include "engine/core/Component.h"
#include "framework/core/UserData.h"

namespace Quindle
{

class InnerForm : public engine::Component
{
public:
    int AssetId = 0;

    virtual void OnInit(const framework::UserData& /*userData*/) {}
    virtual void OnOpen(const framework::UserData& /*userData*/) {}
    virtual void OnClose(const framework::UserData& /*userData*/) {}
    virtual void OnRecycle() {}
};

} // namespace Quindle
