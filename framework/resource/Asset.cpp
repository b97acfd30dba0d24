// Construction helpers of the asset handle.
#include "framework/resource/Asset.h"

#include "engine/core/Template.h"

namespace framework
{

const char* ToString(AssetType type)
{
    switch (type)
    {
    case AssetType::Any:
        return "Any";
    case AssetType::Text:
        return "Text";
    case AssetType::Texture:
        return "Texture";
    case AssetType::Sprite:
        return "Sprite";
    case AssetType::Template:
        return "Template";
    case AssetType::AudioClip:
        return "AudioClip";
    case AssetType::Font:
        return "Font";
    case AssetType::Object:
        return "Object";
    }
    return "?";
}

Asset Asset::FromText(std::string name, std::string text)
{
    return Make<TextAsset>(AssetType::Text,
                           std::make_shared<const TextAsset>(TextAsset{std::move(name), std::move(text)}));
}

Asset Asset::FromTemplate(std::shared_ptr<const engine::Template> tmpl)
{
    return Make<engine::Template>(AssetType::Template, std::move(tmpl));
}

const TextAsset* Asset::Text() const
{
    return Get<TextAsset>().get();
}

std::shared_ptr<const engine::Template> Asset::Template() const
{
    return Get<engine::Template>();
}

} // namespace framework
