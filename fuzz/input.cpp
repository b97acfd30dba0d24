// Files of timed input (--input).
#include "engine/app/InputScript.h"
#include "fuzz/FuzzText.h"

// Parses the bytes as an input script, with the fixed argument 960, and never plays the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    engine::InputScript script;
    std::string error;
    (void)engine::InputScript::Parse(std::string(fuzz::Text(data, size)), 960, script, error);
    return 0;
}
