// A shared library opened on its first use: the parts of the engine that only some runs need (the
// network, image files, the sound mixer) do not slow every start with their dependencies.
#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace engine
{

class SharedLibrary
{
public:
    // The names are tried in order (sonames first, then the development link). `onMissing` hears why
    // whenever a function cannot be had (a library that reports errors its own way passes them on).
    SharedLibrary(std::initializer_list<const char*> names,
                  std::function<void(const std::string&)> onMissing = {});
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library once (from any thread); false when none of the names could be opened.
    bool Load();
    // A function or object of the library, or nullptr (the library is opened first when it is not).
    void* Symbol(const char* name);
    // Why the library or a symbol could not be had, naming both.
    std::string Error() const;

    template <typename F> F* Function(const char* name)
    {
        F* f = reinterpret_cast<F*>(Symbol(name));
        if (!f && m_onMissing) m_onMissing(Error());
        return f;
    }

private:
    std::vector<std::string> m_names;
    std::function<void(const std::string&)> m_onMissing;
    std::once_flag m_once;
    void* m_handle = nullptr;
    mutable std::mutex m_errorMutex;
    std::string m_error;
};

} // namespace engine
