// Cache names through the engine's SHA-1.
#include "game/ui/web/Sha1Helper.h"

#include "engine/formats/Sha1.h"

namespace Quindle
{

std::string Sha1Helper::Sha1Hex(std::string_view text)
{
    return engine::Sha1::Hex(text);
}

std::string Sha1Helper::Sha1Hex(std::span<const std::uint8_t> bytes)
{
    return engine::Sha1::Hex(bytes);
}

} // namespace Quindle
