// What the game runs on, for the few places that open things differently per platform.
#pragma once

namespace Quindle
{

class PlatformTool
{
public:
    // Running inside development tooling rather than as a built game; never, for a desktop build.
    static constexpr bool IsEditor = false;
#if defined(__ANDROID__)
    static constexpr bool IsAndroid = true;
#else
    static constexpr bool IsAndroid = false;
#endif
#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    static constexpr bool IsIPhone = true;
#else
    static constexpr bool IsIPhone = false;
#endif
};

} // namespace Quindle
