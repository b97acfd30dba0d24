// Named drawing values shared by renderers: floats ("_Angle" of a ring fill), colours ("_Color") and texture
// offsets ("_MainTex" of a scrolling surface). A renderer's own copy is made the first time it is changed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine
{

class Material
{
public:
    std::string name;

    Material() = default;
    explicit Material(std::string n) : name(std::move(n)) {}

    bool HasProperty(const std::string& property) const;

    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetFloat(const std::string& property, float value);
    // "_Color" unless named otherwise; white when never set.
    Color GetColor(const std::string& property = "_Color") const;
    void SetColor(const std::string& property, Color value);
    void SetColor(Color value) { SetColor("_Color", value); }
    Vector2 GetTextureOffset(const std::string& property = "_MainTex") const;
    void SetTextureOffset(const std::string& property, Vector2 value);

private:
    struct Value
    {
        std::string name;
        Vector4 v;
    };
    const Value* Find(const std::string& property) const;
    Value& Slot(const std::string& property);

    std::vector<Value> m_values; // few per material: a list beats a map
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
