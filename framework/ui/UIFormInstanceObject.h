// The pooled instance of a form template: its object and the template asset it was made from.
#pragma once

#include <memory>
#include <string>

#include "framework/objectpool/TemplateInstanceObject.h"

namespace framework
{

class UIFormInstanceObject final : public TemplateInstanceObject
{
public:
    static std::unique_ptr<UIFormInstanceObject> Create(const std::string& assetName, Asset formAsset,
                                                        engine::GameObject& instance,
                                                        IResourceManager* resourceManager)
    {
        return CreateAs<UIFormInstanceObject>(assetName, std::move(formAsset), instance, resourceManager);
    }
};

} // namespace framework
