// A pooled instance of a template asset: its object and the template it was made from.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/objectpool/ObjectBase.h"
#include "framework/resource/Asset.h"

namespace framework
{

class IResourceManager;

// Entity and form instances are pooled alike; each kind derives its own type so that its pool stays
// its own. The pool entry is named after the asset and identified by the instance's object.
class TemplateInstanceObject : public ObjectBase
{
public:
    engine::GameObject* Instance() const { return m_instance.Get(); }
    void Clear() override;

protected:
    // The Create of each kind: a fresh entry of type TSelf from the reference pool, set up.
    template <typename TSelf>
    static std::unique_ptr<TSelf> CreateAs(const std::string& assetName, Asset templateAsset,
                                           engine::GameObject& instance, IResourceManager* resourceManager)
    {
        auto o = ReferencePool::Acquire<TSelf>();
        o->Setup(assetName, std::move(templateAsset), instance, resourceManager);
        return o;
    }
    void Setup(const std::string& assetName, Asset templateAsset, engine::GameObject& instance,
               IResourceManager* resourceManager);
    // Destroys the instance's object and gives the template back to the resource manager.
    void Release(bool isShutdown) override;

private:
    Asset m_asset;
    engine::Ref<engine::GameObject> m_instance;
    IResourceManager* m_resourceManager = nullptr;
};

} // namespace framework
