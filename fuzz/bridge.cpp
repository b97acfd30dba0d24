// A page's message to the game: read (size, JSON, name, arguments), then the arguments the game reads as
// structured text, a record's "dic" and a callback's name.
#include "fuzz/FuzzText.h"
#include "game/services/web/WebViewController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::string raw(fuzz::Text(data, size));
    std::string why;
    const auto message = Quindle::WebViewController::Read(raw, &why);
    if (!message) return 0;
    if (const std::string* dic = message->Arg("dic"))
        (void)Quindle::WebViewController::RecordValues(*dic, &why);
    if (const std::string* callback = message->Arg("callbackId"))
        (void)Quindle::WebViewController::IsScriptIdentifier(*callback);
    return 0;
}
