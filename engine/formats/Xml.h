// XML loading over pugixml, with errors that say file and byte offset.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class Xml
{
public:
    // Errors read "<source>: byte N (line L, column C): <what>". Empty on failure.
    static std::unique_ptr<pugi::xml_document> Parse(std::string_view text, std::string_view source = "xml",
                                                     std::string* error = nullptr);
    static std::unique_ptr<pugi::xml_document> LoadFile(const std::filesystem::path& path,
                                                        std::string* error = nullptr);
};

} // namespace engine
