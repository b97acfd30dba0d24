// Draws a sprite at its object's transform, ordered by sorting layer and order.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"

namespace engine
{

// Base of everything the world pass draws; the render system sorts them.
class Renderer2D : public Component
{
public:
    int sortingLayer = 0; // higher draws later
    int sortingOrder = 0;

    static const std::vector<Renderer2D*>& All();
    virtual void Draw(render::RenderBackend& backend, const class Camera& camera) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SpriteRenderer : public Renderer2D
{
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void Draw(render::RenderBackend& backend, const Camera& camera) const override;
};

// A text in the world (labels over objects), drawn at the object's position in screen pixels.
class TextRenderer2D : public Renderer2D
{
public:
    std::string text;
    std::string fontPath;
    int fontSize = 32;
    Color color = Color::white();

    void Draw(render::RenderBackend& backend, const Camera& camera) const override;
};

// Draws the world through the main camera: called from the engine's draw phase.
void DrawWorld(render::RenderBackend& backend);

} // namespace engine
