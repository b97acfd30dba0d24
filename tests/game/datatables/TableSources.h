// Where the text form of a shipped data table lies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quindle::test
{

// content/datatables/<Name>.txt, but for the Language table (English texts by id), whose text form the build
// joins from the English text fragments.
inline std::filesystem::path TableTextFile(std::string_view name)
{
    if (name == "Language")
        return std::filesystem::path(QUINDLE_BUILD_DIR) / "content" / "texts" / "Language.txt";
    return std::filesystem::path(QUINDLE_SOURCE_DIR) / "content" / "datatables" /
           (std::string(name) + ".txt");
}

} // namespace Quindle::test
