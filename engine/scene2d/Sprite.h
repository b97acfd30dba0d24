// A picture cut from a texture: its rectangle, pivot and how many pixels make one world unit.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine
{

struct Sprite
{
    std::string name;
    render::TexturePtr texture;
    Rect rect;                 // pixels of the texture, origin at its top left
    Vector2 pivot{0.5f, 0.5f}; // 0..1 of the rect, origin at the bottom left
    float pixelsPerUnit = 100;
    Vector4 border; // left, bottom, right, top pixels kept unscaled when sliced

    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    static std::shared_ptr<Sprite> FromTexture(render::TexturePtr texture, float pixelsPerUnit = 100)
    {
        auto s = std::make_shared<Sprite>();
        s->name = texture ? texture->Name() : "";
        if (texture)
            s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        s->texture = std::move(texture);
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
