// The services script (--services).
#include "fuzz/FuzzText.h"
#include "game/services/LocalServices.h"

// Writes the bytes to a script file, overwritten for each input, and runs only the script check on
// it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const auto file = fuzz::WriteFile(fuzz::Scratch() / "services.json", fuzz::Text(data, size));
    (void)Quindle::LocalServices::CheckScript(file.string());
    return 0;
}
