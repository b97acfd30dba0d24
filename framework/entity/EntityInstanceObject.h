// The pooled instance of an entity template: its object and the template asset it was made from.
#pragma once

#include <memory>
#include <string>

#include "framework/objectpool/TemplateInstanceObject.h"

namespace framework
{

class EntityInstanceObject final : public TemplateInstanceObject
{
public:
    static std::unique_ptr<EntityInstanceObject> Create(const std::string& assetName, Asset entityAsset,
                                                        engine::GameObject& instance,
                                                        IResourceManager* resourceManager)
    {
        return CreateAs<EntityInstanceObject>(assetName, std::move(entityAsset), instance, resourceManager);
    }
};

} // namespace framework
