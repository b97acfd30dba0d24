// Release of pooled entity instances.
#include "framework/entity/EntityInstanceObject.h"

#include "framework/resource/IResourceManager.h"

namespace framework
{

// Binds an instance to the template asset it was made from, so that both are given up together:
// Release destroys the object, then unloads the asset.
std::unique_ptr<EntityInstanceObject> EntityInstanceObject::Create(const std::string& assetName, Asset entityAsset,
                                                                   engine::GameObject& instance,
                                                                   IResourceManager* resourceManager)
{
    auto o = ReferencePool::Acquire<EntityInstanceObject>();
    o->Initialize(assetName, &instance);
    o->m_asset = std::move(entityAsset);
    o->m_instance = &instance;
    o->m_resourceManager = resourceManager;
    return o;
}

// Drops the references without destroying or unloading anything; that is Release's work, which
// needs these fields still set.
void EntityInstanceObject::Clear()
{
    ObjectBase::Clear();
    m_asset = Asset();
    m_instance.Reset();
    m_resourceManager = nullptr;
}

void EntityInstanceObject::Release(bool)
{
    // The reference is empty when the object was destroyed elsewhere; the asset is still unloaded.
    if (engine::GameObject* go = m_instance.Get()) engine::Destroy(go);
    if (m_resourceManager && m_asset) m_resourceManager->UnloadAsset(m_asset);
}

} // namespace framework
