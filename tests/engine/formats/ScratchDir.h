// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace test
{

class ScratchDir
{
public:
    ScratchDir()
    {
        // The process id separates test programs running side by side, and the counter separates
        // the folders within one process.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("quindle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a run that died before its destructor may have left a folder
        // of the same name.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir()
    {
        // The error code keeps a failed removal from throwing, which would end the program in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Names of everything directly inside, sorted.
    std::vector<std::string> List() const { return ListOf(m_path); }
    static std::vector<std::string> ListOf(const std::filesystem::path& dir)
    {
        std::vector<std::string> names;
        // A folder that does not exist gives an empty list instead of an exception, so an empty
        // result does not prove that the folder is there.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            names.push_back(entry.path().filename().string());
        // The order of directory iteration is unspecified, so sorting makes lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

} // namespace test
