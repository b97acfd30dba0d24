// A place in a form template that brings in an inner form's template the first time the form asks for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quindle
{

class InnerForm;

class InnerFormLoader : public engine::Component
{
public:
    int innerformId = 0; // asset id of the inner form's template

    // Loads and instantiates the template under the loader on first use; null when the template is missing
    // (or has no inner form on its root), in which case the loader stays unloaded.
    InnerForm* GetInnerForm();
    bool Loaded() const { return m_loaded; }

private:
    engine::Ref<InnerForm> m_innerForm;
    bool m_loaded = false;
};

} // namespace Quindle
