// The remote configuration the server hands over.
#include "fuzz/FuzzText.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

// Puts the bytes where the local configuration looks for its file, then drives the usual sequence:
// fetch, update, activate, update, read a value. Activation is tried only if the fetch callback
// has run by then.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const auto dir = fuzz::FreshScratch();
    fuzz::WriteFile(dir / sdk::remoteconfig::LocalRemoteConfig::kFileName, fuzz::Text(data, size));
    sdk::remoteconfig::LocalRemoteConfig config(dir);
    config.SetFetchSeconds(0);
    bool fetched = false;
    config.Fetch(0, [&](const sdk::remoteconfig::FetchInfo&) { fetched = true; });
    config.Update(1);
    if (fetched) config.Activate([](bool) {});
    config.Update(1);
    (void)config.GetValue("DIV_CANDY_GAME");
    return 0;
}
