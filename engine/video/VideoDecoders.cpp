// Opens the FFmpeg module on first use.
#include "engine/video/VideoDecoder.h"

#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

#include "engine/core/ProgramFolders.h"

#ifndef QUINDLE_MODULE_DIR
// Loads the video module on the first call of Create, keeps its factory function in a static and
// makes each decoder through it. A failed load is remembered as well: later calls return nothing
// with the same error text and do not try again.
#define QUINDLE_MODULE_DIR "."
#endif

namespace engine::video
{

std::string VideoDecoders::ModulePath()
{
    return engine::ProgramFolders::ModuleDir(QUINDLE_MODULE_DIR) + "/libquindle_video.so";
}

std::unique_ptr<IVideoDecoder> VideoDecoders::Create(std::string* error)
{
    using CreateFn = IVideoDecoder* (*)();
    static std::once_flag once;
    static CreateFn create = nullptr;
    static std::string loadError;
    // Threads that arrive during the load wait here, so create and loadError are read only once
    // they are settled.
    std::call_once(once,
                   []
                   {
                       // The handle is never closed, since the function pointers taken from the
                       // module must stay valid.
                       void* module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
                       if (!module)
                       {
                           const char* why = ::dlerror();
                           loadError = why ? why : "cannot open " + ModulePath();
                           return;
                       }
                       create = reinterpret_cast<CreateFn>(::dlsym(module, "QuindleCreateVideoDecoder"));
                       if (!create) loadError = "the video module has no QuindleCreateVideoDecoder";
                       // FFmpeg's messages reach the game's log with their level instead of the console.
                       using SetLogFn = void (*)(VideoLogSink);
                       // Optional: a module without this function still gives decoders.
                       if (auto setLog = reinterpret_cast<SetLogFn>(::dlsym(module, "QuindleSetVideoLog")))
                           setLog([](LogLevel level, const char* text) { Log::Write(level, text); });
                   });
    if (!create)
    {
        if (error) *error = loadError;
        return nullptr;
    }
    return std::unique_ptr<IVideoDecoder>(create());
}

} // namespace engine::video
