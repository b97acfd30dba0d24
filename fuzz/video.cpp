// Video files from outside: the container is opened and every frame decoded through the FFmpeg module, as
// the advert's player does; each frame must have the size the decoder says, within the largest it shows.
#include <cstdlib>
#include <fstream>

#include "engine/video/VideoDecoder.h"
#include "fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    // A decoder for each input, as the player has for each showing: FFmpeg's decoding threads end with it,
    // so none is left running while the fuzzer looks for leaks between inputs.
    std::string why;
    const std::unique_ptr<engine::video::IVideoDecoder> decoder = engine::video::VideoDecoders::Create(&why);
    if (!decoder) std::abort(); // the module must be there for the target to mean anything
    const std::filesystem::path clip = fuzz::WriteFile(fuzz::Scratch() / "clip.mp4", fuzz::Text(data, size));
    if (!decoder->Open(clip.string())) return 0;
    const int w = decoder->Width(), h = decoder->Height();
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) std::abort();
    std::vector<std::uint8_t> rgba;
    double at = 0;
    // A few hundred frames say all a small input can: a longer one only takes the fuzzer's time.
    for (int frame = 0; frame < 300 && decoder->Next(rgba, at); ++frame)
        if (decoder->Width() != w || decoder->Height() != h ||
            rgba.size() != static_cast<std::size_t>(w) * h * 4)
            std::abort();
    return 0;
}
