// The pooled instance of a form template: its object and the template asset it was made from.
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

class UIFormInstanceObject : public ObjectBase
{
public:
    static std::unique_ptr<UIFormInstanceObject> Create(const std::string& assetName, Asset formAsset,
                                                        engine::GameObject& instance,
                                                        IResourceManager* resourceManager);
    engine::GameObject* Instance() const { return m_instance.Get(); }
    void Clear() override;

protected:
    // Destroys the instance's object and gives the template back to the resource manager.
    void Release(bool isShutdown) override;

private:
    Asset m_asset;
    engine::Ref<engine::GameObject> m_instance;
    IResourceManager* m_resourceManager = nullptr;
};

} // namespace framework
