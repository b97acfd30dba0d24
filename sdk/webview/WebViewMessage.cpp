// Decoding a page's message; nothing a page sends can throw past here.
#include "sdk/webview/WebViewMessage.h"

#include <nlohmann/json.hpp>

namespace sdk::webview
{

// Turns a page's JSON text into a name and a map of texts, checking the shape step by step and
// returning nothing at the first mismatch; `error` is written only then.
std::optional<WebViewMessage> WebViewMessage::Decode(const RawMessage& raw, std::string* error)
{
    auto fail = [&](const std::string& why) -> std::optional<WebViewMessage>
    {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(raw, nullptr, false);
    if (json.is_discarded()) return fail("the message is not JSON");
    if (!json.is_object()) return fail("the message is not an object");
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
        return fail("the message has no name");
    WebViewMessage message;
    message.name = name->get<std::string>();
    if (const auto args = json.find("args"); args != json.end() && !args->is_null())
    {
        if (!args->is_object()) return fail("the arguments of \"" + message.name + "\" are not an object");
        for (const auto& [key, value] : args->items())
        {
            if (value.is_null()) continue;
            // Strings lose their quotes, so the number 5 and the text "5" both arrive as 5.
            message.args[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return message;
}

// The pointer leads into `args` and lives no longer than that entry; an argument sent as empty
// text is not null.
const std::string* WebViewMessage::Arg(const std::string& key) const
{
    const auto it = args.find(key);
    return it == args.end() ? nullptr : &it->second;
}

} // namespace sdk::webview
