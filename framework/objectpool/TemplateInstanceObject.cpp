// Setup and release of pooled template instances.
#include "framework/objectpool/TemplateInstanceObject.h"

#include "framework/resource/IResourceManager.h"

namespace framework
{

void TemplateInstanceObject::Setup(const std::string& assetName, Asset templateAsset,
                                   engine::GameObject& instance, IResourceManager* resourceManager)
{
    Initialize(assetName, &instance);
    m_asset = std::move(templateAsset);
    m_instance = &instance;
    m_resourceManager = resourceManager;
}

void TemplateInstanceObject::Clear()
{
    ObjectBase::Clear();
    m_asset = Asset();
    m_instance.Reset();
    m_resourceManager = nullptr;
}

void TemplateInstanceObject::Release(bool)
{
    if (engine::GameObject* go = m_instance.Get()) engine::Destroy(go);
    if (m_resourceManager && m_asset) m_resourceManager->UnloadAsset(m_asset);
}

} // namespace framework
