// A page's message decoded: its name and its arguments as texts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/webview/IWebView.h"

namespace sdk::webview
{

struct WebViewMessage
{
    std::string name;
    std::map<std::string, std::string> args;

    // A JSON object {"name": text, "args": {name: value...}}; a value that is a number, a flag, an object
    // or a list is kept as its JSON text, a null as a missing argument. Anything else (not JSON, no name,
    // args that are not an object) is refused with `error` saying why.
    static std::optional<WebViewMessage> Decode(const RawMessage& raw, std::string* error = nullptr);
    // The argument, or nothing when the page did not send it.
    const std::string* Arg(const std::string& key) const;
};

} // namespace sdk::webview
