// Level packs as the server sends them: opened, checked and unpacked within the packs' limits.
#include "engine/formats/ZipReader.h"
#include "fuzz/FuzzText.h"
#include "game/resources/ZipUtility.h"

// Opens a copy of the bytes as a zip archive, then takes its contents out by two routes: each
// entry read into memory with a limit of 1 << 20, and the whole archive extracted to an emptied
// folder, leaving out names that end in ".meta".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    std::string error;
    auto archive =
        engine::ZipReader::OpenMemory(std::vector<std::uint8_t>(data, data + size), "pack", &error);
    if (!archive) return 0;
    using Pombrel::Game::Common::ZipUtility;
    for (const engine::ZipEntry& entry : archive->Entries())
        (void)archive->Read(entry, &error, 1 << 20);
    (void)archive->ExtractTo(fuzz::FreshScratch() / "pack",
                             [](const engine::ZipEntry& e) { return !e.name.ends_with(".meta"); }, &error,
                             {std::uint64_t{4} << 20, 256});
    return 0;
}
