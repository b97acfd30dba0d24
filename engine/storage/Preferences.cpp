// The process-wide preferences store that game code reaches through static calls.
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"

namespace engine
{

PreferenceStore& Preferences::Current()
{
    // The log's hook list must outlive the store, whose destructor may still report a failed
    // save at exit: touching it first makes it be destroyed after the store.
    static PreferenceStore& store = []() -> PreferenceStore&
    {
        Log::RemoveHook(0);
        static PreferenceStore instance;
        return instance;
    }();
    return store;
}

bool Preferences::Open(const std::filesystem::path& dataDir)
{
    return Current().Open(dataDir / kFileName);
}

void Preferences::Close()
{
    Current().Close();
}

} // namespace engine
