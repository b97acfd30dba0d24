// The language group, the key-set label and the label that reads its key.
#include "game/ui/effects/LocalizedObjects.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/UIServices.h"
#include "game/ui/effects/LoadedActive.h"

namespace Quindle
{

namespace
{
framework::Language CurrentLanguage()
{
    const framework::LocalizationManager* localization = UIServices::Localization();
    // Without the localization service the game's language counts as English, which is also the
    // group's first fallback.
    return localization ? localization->GetLanguage() : framework::Language::English;
}

std::string TextOf(const std::string& key)
{
    const framework::LocalizationManager* localization = UIServices::Localization();
    // Without the service the key itself is shown behind a marker: "ok" becomes "<NoKey>ok".
    return localization ? localization->GetString(key) : "<NoKey>" + key;
}
} // namespace

void LocalizationObjGrounp::Awake()
{
    // The items active now, in hierarchy order; one hidden in the template is left alone for good.
    m_items = LoadedActive<LocalizationObjItem>(GetGameObject());
}

// Works on the list Awake collected, so it shows nothing before that. One pass hides every item
// and notes the three candidates; only then is one switched on, so two are not left showing
// together.
void LocalizationObjGrounp::ShowItemForLanguage()
{
    const framework::Language language = CurrentLanguage();
    LocalizationObjItem* current = nullptr;
    LocalizationObjItem* english = nullptr;
    LocalizationObjItem* first = nullptr;
    for (const auto& ref : m_items)
    {
        LocalizationObjItem* item = ref.Get();
        // An item destroyed since Awake is passed over and cannot become the fallback either.
        if (!item) continue;
        if (!first) first = item;
        item->GetGameObject().SetActive(false);
        if (item->m_Language == language) current = item;
        // Overwritten at each match, whereas `first` is kept. With A (English), B (another
        // language) and C (English), and a current language neither has, C is shown.
        if (item->m_Language == framework::Language::English) english = item;
    }
    if (LocalizationObjItem* shown = current ? current : english ? english : first)
        shown->GetGameObject().SetActive(true);
}

void LocalizationForUndeal::Awake()
{
    m_label = GetComponent<engine::ui::Text>();
}

void LocalizationForUndeal::Start()
{
    // The key is read here only, so it must be set before the component starts; a later change
    // does not reach the label.
    if (engine::ui::Text* label = m_label.Get()) label->SetText(TextOf(localizationKey));
}

// Called at the head of each reading method below, so the base class works on the current text.
// With localizing off or an empty key, the stored text stays.
void LocalizationText::Refresh() const
{
    if (!IsOpenLocalize || KeyString.empty()) return;
    std::string fresh = TextOf(KeyString);
    // The measuring overrides are const, hence the cast. Text that has not changed is not written
    // again.
    if (fresh != text) const_cast<LocalizationText*>(this)->text = std::move(fresh);
}

const std::string& LocalizationText::Read()
{
    Refresh();
    return text;
}

float LocalizationText::PreferredWidth() const
{
    Refresh();
    return Text::PreferredWidth();
}

float LocalizationText::PreferredHeight() const
{
    Refresh();
    return Text::PreferredHeight();
}

std::uint64_t LocalizationText::LayoutInputKey() const
{
    // The refresh must come first, or the key would be computed from the previous text.
    Refresh();
    return Text::LayoutInputKey();
}

std::uint64_t LocalizationText::MeshKey() const
{
    Refresh();
    return Text::MeshKey();
}

void LocalizationText::Draw(engine::render::RenderBackend& backend, const engine::ui::DrawContext& context)
{
    Refresh();
    Text::Draw(backend, context);
}

} // namespace Quindle
