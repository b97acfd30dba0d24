// Release of pooled form instances.
#include "framework/ui/UIFormInstanceObject.h"

#include "framework/resource/IResourceManager.h"

namespace framework
{

// Ties one form object to the template asset it was made from, so that both are given up together.
// Release destroys the object if it still exists and then hands the asset back to the resource
// manager; it has to run before Clear, which drops the very references Release reads.
std::unique_ptr<UIFormInstanceObject> UIFormInstanceObject::Create(const std::string& assetName,
                                                                   Asset formAsset,
                                                                   engine::GameObject& instance,
                                                                   IResourceManager* resourceManager)
{
    auto o = ReferencePool::Acquire<UIFormInstanceObject>();
    o->Initialize(assetName, &instance);
    o->m_asset = std::move(formAsset);
    o->m_instance = &instance;
    o->m_resourceManager = resourceManager;
    return o;
}

void UIFormInstanceObject::Clear()
{
    ObjectBase::Clear();
    m_asset = Asset();
    m_instance.Reset();
    m_resourceManager = nullptr;
}

void UIFormInstanceObject::Release(bool)
{
    // The object may already have been destroyed elsewhere; the asset is still unloaded then.
    if (engine::GameObject* go = m_instance.Get()) engine::Destroy(go);
    if (m_resourceManager && m_asset) m_resourceManager->UnloadAsset(m_asset);
}

} // namespace framework
