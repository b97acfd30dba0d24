// Loading of inner forms.
#include "game/ui/InnerFormLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/ui/InnerForm.h"
#include "game/ui/UIAssets.h"

namespace Quindle
{

InnerForm* InnerFormLoader::GetInnerForm()
{
    if (m_loaded) return m_innerForm.Get();
    auto tmpl = UIAssets::LoadTemplateSync(innerformId);
    if (!tmpl) return nullptr;
    engine::GameObject* instance = engine::Instantiate(tmpl, &GetTransform());
    if (!instance) return nullptr;
    InnerForm* inner = instance->GetComponent<InnerForm>();
    if (!inner)
    {
        // The instance already hangs under the loader, so it is destroyed before the return. A
        // failed call leaves `m_loaded` false and the next one tries again, which would otherwise
        // add one more useless copy each time.
        engine::DestroyImmediate(instance);
        return nullptr;
    }
    inner->AssetId = innerformId;
    m_innerForm = inner;
    m_loaded = true;
    return inner;
}

} // namespace Quindle
