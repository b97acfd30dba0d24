// A loaded asset as the resource manager hands it out: text, bytes, template, texture, audio clip, ...
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine
{
struct Template;
}

namespace framework
{

// What a load asks for; Any lets the loader decide by what it finds.
enum class AssetType
{
    Any,
    Text, // TextAsset: text files, also read as bytes
    Texture,
    Sprite,
    Template, // engine::Template, cloned with Instantiate
    AudioClip,
    Font,
    Object, // a plain data object of the game (level layouts, configuration objects)
};

const char* ToString(AssetType type);

// The text and bytes of a text file ("text asset").
struct TextAsset
{
    std::string name;
    std::string text;

    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

// An immutable, shared handle to one asset of any C++ type. Empty means "no asset" (a load that found
// nothing). Two handles are equal when they share the same object.
class Asset
{
public:
    Asset() = default;

    template <typename T> static Asset Make(AssetType type, std::shared_ptr<const T> value)
    {
        Asset a;
        if (!value) return a;
        a.m_type = type;
        a.m_valueType = typeid(T);
        a.m_value = std::move(value);
        return a;
    }
    static Asset FromText(std::string name, std::string text);
    static Asset FromTemplate(std::shared_ptr<const engine::Template> tmpl);

    AssetType Type() const { return m_type; }
    bool IsEmpty() const { return m_value == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }

    // The held object when it is a T, else null.
    template <typename T> std::shared_ptr<const T> Get() const
    {
        if (!m_value || m_valueType != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(m_value);
    }
    template <typename T> bool Is() const { return m_value && m_valueType == std::type_index(typeid(T)); }
    const TextAsset* Text() const;
    std::shared_ptr<const engine::Template> Template() const;
    const void* Identity() const { return m_value.get(); }

    bool operator==(const Asset& other) const { return m_value == other.m_value; }

private:
    AssetType m_type = AssetType::Any;
    std::type_index m_valueType = typeid(void);
    std::shared_ptr<const void> m_value;
};

} // namespace framework
