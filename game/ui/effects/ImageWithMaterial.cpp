// The fixed material, the set-up of a sprite's image and the log line of one left without.
#include "game/ui/effects/ImageWithMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Quindle
{

void ImageWithMaterial::Awake()
{
    mainImg = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = mainImg.Get()) image->material = android_mat;
}

bool ImageColorReseter::SetUp(engine::ui::Image& image)
{
    if (!image.sprite) return false;
    image.color = engine::Color::white();
    const engine::Vector4 b = image.sprite->border;
    image.type = (b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0) ? engine::ui::Image::Type::Sliced
                                                                : engine::ui::Image::Type::Simple;
    return true;
}

void ImageColorReseter::Start()
{
    // The object's path names the image, as the line's context.
    std::string path;
    for (const engine::Transform* t = &GetTransform(); t; t = t->GetParent())
        path = t->GetGameObject().GetName() + (path.empty() ? "" : "/" + path);
    engine::Log::Error(std::string(NotSetUpMessage) + ": " + path);
}

} // namespace Quindle
