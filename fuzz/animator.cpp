// Animator controllers.
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzText.h"

// Parses the bytes as controller JSON and drops the result; refused input returns normally too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    std::string error;
    (void)engine::AnimatorController::FromJson(std::string(fuzz::Text(data, size)), error);
    return 0;
}
