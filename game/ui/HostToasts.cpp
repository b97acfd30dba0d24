// The host's messages, bounded and queued, shown through the toast form when no other toast stands.
#include "game/ui/HostToasts.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

std::string HostToasts::Shown(const std::string& message)
{
    std::string text = engine::text::ValidUtf8(message);
    // Control characters other than line breaks would draw as boxes.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
    if (engine::text::CountUtf8(text) > MaxCharacters)
    {
        text.resize(engine::text::Utf8Prefix(text, MaxCharacters - 1));
        text += "\xE2\x80\xA6";
    }
    return text;
}

void HostToasts::Tell(const std::string& message)
{
    std::string text = Shown(message);
    if (text.empty()) return;
    if (!m_waiting.empty() && m_waiting.back() == text) return;
    if (m_waiting.size() >= MaxWaiting)
    {
        // One line for the first dropped, then only the count: a page sending a stream would fill the log.
        if (m_dropped++ == 0)
            engine::Log::Warning("Messages of the system came faster than they can be shown; "
                                 "the later ones are dropped");
        return;
    }
    m_waiting.push_back(std::move(text));
}

void HostToasts::LateUpdate()
{
    if (m_waiting.empty()) return;
    framework::UIManager* ui = UIServices::UI();
    if (!ui || !UIComponentExtend::IsBuilt(ToInt(UIFormType::GlobalToast))) return;
    // Never over another toast: both would stand in the same place.
    const auto toastAsset = UIAssets::AssetNameOf(ToInt(UIFormType::GlobalToast));
    if (UIComponentExtend::HasUIForm(*ui, UIFormType::GlobalToast) ||
        (toastAsset && ui->IsLoadingUIForm(*toastAsset)))
        return;
    const std::string text = std::move(m_waiting.front());
    m_waiting.pop_front();
    engine::Log::Info("The system tells the player: " + text);
    MessageManager::Instance().Toast(text);
}

} // namespace Quindle
