// Templates that follow the game's language without code of their own: a group that shows only its child
// made for the current language (else the English one, else the first), the marker on those children, a
// component that sets its label once from a text key, and a label that looks its key up each time its text is
// read. The language is chosen once at launch, so each applies it when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/localization/Language.h"

namespace Quindle
{

class LocalizationObjItem : public engine::Component
{
public:
    framework::Language m_Language = framework::Language::English;
};

class LocalizationObjGrounp : public engine::Component
{
public:
    // Hides every collected child, then shows the one for the current language, else the English one, else
    // the first. The later of two children for one language wins.
    void ShowItemForLanguage();
    std::size_t ItemCount() const { return m_items.size(); }

protected:
    void Awake() override;
    void Start() override { ShowItemForLanguage(); }

private:
    std::vector<engine::Ref<LocalizationObjItem>> m_items;
};

// Sets its label once, when it starts, to the text of its key.
class LocalizationForUndeal : public engine::Component
{
public:
    std::string localizationKey;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::ui::Text> m_label;
};

// A label whose text is the text of its key whenever it is read (drawn, measured), while localizing is on.
class LocalizationText : public engine::ui::Text
{
public:
    std::string KeyString;
    bool IsOpenLocalize = true;

    // The text as the label shows it: the key's text while localizing, the stored text otherwise.
    const std::string& Read();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    std::uint64_t LayoutInputKey() const override;
    void Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context) override;

protected:
    std::uint64_t MeshKey() const override;

private:
    void Refresh() const;
};

} // namespace Quindle
