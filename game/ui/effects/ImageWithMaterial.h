// Images that draw with a material of their own: ImageWithMaterial gives its image a fixed material when it
// wakes; ImageColorReseter marks an image that was never set up (its sprite missing), and sets up one that
// has its sprite.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Quindle
{

class ImageWithMaterial : public engine::Component
{
public:
    ImageWithMaterial() = default;
    // The material comes with the component, so that it is there when the object wakes at once.
    explicit ImageWithMaterial(engine::MaterialPtr material) : android_mat(std::move(material)) {}

    engine::MaterialPtr android_mat;
    // Kept beside the other for the templates that name both; the game draws with android_mat everywhere.
    engine::MaterialPtr ios_mat;
    engine::Ref<engine::ui::Image> mainImg;

protected:
    void Awake() override;
};

class ImageColorReseter : public engine::Component
{
public:
    static constexpr const char* NotSetUpMessage = "存在 没有被初始化的Image";

    engine::Ref<engine::ui::Image> targetImage;

    // The set-up an image gets once it has its sprite: plain white, nine-sliced when the sprite has a border,
    // simple otherwise. False, and nothing changed, while it has no sprite.
    static bool SetUp(engine::ui::Image& image);

protected:
    // In the running game the marker only says that an image was left without its sprite.
    void Start() override;
};

} // namespace Quindle
