// Named material values.
#include "engine/render/Material.h"

namespace engine
{

// Keeps a material's values in a list searched by exact name. Getters go through Find, whose null
// for an unset name becomes a fallback; setters go through Slot, which adds the name when it is
// missing. One entry serves every kind of value, so GetFloat returns the component that GetColor
// returns as red.
const Material::Value* Material::Find(const std::string& property) const
{
    for (const Value& v : m_values)
        if (v.name == property) return &v;
    return nullptr;
}

Material::Value& Material::Slot(const std::string& property)
{
    for (Value& v : m_values)
        if (v.name == property) return v;
    // Adding may move the entries, so a reference from an earlier Slot call must not be kept.
    m_values.push_back({property, {}});
    return m_values.back();
}

bool Material::HasProperty(const std::string& property) const
{
    return Find(property) != nullptr;
}

float Material::GetFloat(const std::string& property, float fallback) const
{
    const Value* v = Find(property);
    return v ? v->v.x : fallback;
}

void Material::SetFloat(const std::string& property, float value)
{
    Slot(property).v.x = value;
}

Color Material::GetColor(const std::string& property) const
{
    const Value* v = Find(property);
    return v ? Color{v->v.x, v->v.y, v->v.z, v->v.w} : Color::white();
}

void Material::SetColor(const std::string& property, Color value)
{
    Slot(property).v = {value.r, value.g, value.b, value.a};
}

Vector2 Material::GetTextureOffset(const std::string& property) const
{
    // "_MainTex" is looked up as "_MainTex_ST", apart from a value set as "_MainTex".
    const Value* v = Find(property + "_ST");
    return v ? Vector2{v->v.x, v->v.y} : Vector2{};
}

void Material::SetTextureOffset(const std::string& property, Vector2 value)
{
    Value& v = Slot(property + "_ST");
    v.v.x = value.x;
    v.v.y = value.y;
}

} // namespace engine
