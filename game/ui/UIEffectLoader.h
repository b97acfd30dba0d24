// Puts an effect template inside a form and keeps its renderers sorted around the form canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quindle
{

class UIEffectDepth;

class UIEffectLoader : public engine::Component
{
public:
    int EffectAssetId = 0;
    int m_ManualDepth = 0;
    engine::Ref<engine::Transform> EffectTrans;
    engine::Ref<UIEffectDepth> EffectDepth;
    bool Loaded = false;

    // Nothing when loaded already; a missing template leaves it unloaded.
    void LoadEffect();

protected:
    void Awake() override { LoadEffect(); }
};

} // namespace Quindle
