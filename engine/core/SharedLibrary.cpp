// Opening shared libraries with the dynamic loader, once, and reporting what failed.
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine
{

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names,
                             std::function<void(const std::string&)> onMissing)
    : m_names(names.begin(), names.end()), m_onMissing(std::move(onMissing))
{
}

SharedLibrary::~SharedLibrary()
{
    // Left open: code of the library may still run from handlers registered elsewhere (atexit, threads)
    // until the process ends.
}

bool SharedLibrary::Load()
{
    std::call_once(m_once,
                   [this]
                   {
                       std::string tried;
                       for (const std::string& name : m_names)
                       {
                           m_handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
                           if (m_handle) return;
                           const char* why = dlerror();
                           tried += (tried.empty() ? "" : "; ") + std::string(why ? why : name);
                       }
                       std::lock_guard lock(m_errorMutex);
                       m_error = "cannot open " +
                                 (m_names.empty() ? std::string("a library") : m_names.front()) + ": " +
                                 tried;
                   });
    return m_handle != nullptr;
}

void* SharedLibrary::Symbol(const char* name)
{
    if (!Load()) return nullptr;
    void* symbol = dlsym(m_handle, name);
    if (!symbol)
    {
        std::lock_guard lock(m_errorMutex);
        m_error = m_names.front() + " has no '" + name + "'";
    }
    return symbol;
}

std::string SharedLibrary::Error() const
{
    std::lock_guard lock(m_errorMutex);
    return m_error;
}

} // namespace engine
