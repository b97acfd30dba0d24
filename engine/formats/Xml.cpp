// XML loading over pugixml, with errors that say file and byte offset.
#include "engine/formats/Xml.h"

#include "engine/core/Report.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/TextPosition.h"

namespace engine
{

std::unique_ptr<pugi::xml_document> Xml::Parse(std::string_view text, std::string_view source,
                                               std::string* error)
{
    auto doc = std::make_unique<pugi::xml_document>();
    // load_buffer parses its own copy, so the document does not depend on `text` afterwards.
    // LoadFile relies on this, as its text is gone when it returns.
    const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
    if (result) return doc;
    // A negative offset would turn into a huge number in the cast, so it is raised to 0 first.
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
    const TextPosition pos = TextPosition::Of(text, offset);
    ReportError(error, std::string(source) + ": byte " + std::to_string(offset) + " (line " +
                           std::to_string(pos.line) + ", column " + std::to_string(pos.column) +
                           "): " + result.description());
    return nullptr;
}

std::unique_ptr<pugi::xml_document> Xml::LoadFile(const std::filesystem::path& path, std::string* error)
{
    const auto text = FileUtil::ReadAllText(path, error);
    // Null here means the file could not be read, and ReadAllText has reported why; syntax errors
    // are reported by Parse.
    if (!text) return nullptr;
    return Parse(*text, path.string(), error);
}

} // namespace engine
