// Parsing of the configuration file in its text and binary forms.
#include "game/core/CsvConfigHelper.h"

#include "engine/core/Log.h"
#include "engine/formats/BinaryReader.h"
#include "framework/config/ConfigManager.h"
#include "framework/resource/IResourceManager.h"

namespace Quindle
{

namespace
{
// Restores the source name when a read is over, so a later direct parse is not blamed on that file.
struct SourceScope
{
    // Turns a configuration asset into name and value pairs and hands each to the ConfigManager.
    // ReadData notes the asset name in m_Source for error messages, then picks the binary or the
    // text ParseData by the ending of that name. The first bad row or pair ends the parse through
    // Fail, and pairs added before it are not taken back here.
    std::string& source;
    std::string previous;
    // The old name is copied in the initializer list, before the body overwrites the source.
    SourceScope(std::string& s, const std::string& name) : source(s), previous(s) { source = name; }
    ~SourceScope() { source = previous; }
};
} // namespace

bool CsvConfigHelper::IsBytesName(std::string_view configAssetName)
{
    // The size test guards the subtraction below: for a shorter name it would wrap around and
    // substr would throw.
    return configAssetName.size() >= BytesAssetExtension.size() &&
           configAssetName.substr(configAssetName.size() - BytesAssetExtension.size()) == BytesAssetExtension;
}

bool CsvConfigHelper::Fail(std::string message)
{
    // The message is kept without the log prefix, and the constant false lets callers report and
    // leave in one return statement.
    m_LastError = std::move(message);
    engine::Log::Error("Can not parse config: " + m_LastError);
    return false;
}

bool CsvConfigHelper::ReadData(framework::ConfigManager& configManager, const std::string& configAssetName,
                               const framework::Asset& configAsset, const framework::UserData& userData)
{
    const framework::TextAsset* text = configAsset.Text();
    if (!text) return Fail(configAssetName + ": the config asset is not a text asset");
    // This has to be a named local: a temporary would put the old name back before the parse
    // begins.
    SourceScope scope(m_Source, configAssetName);
    if (IsBytesName(configAssetName)) return ParseData(configManager, text->Bytes(), userData);
    return ParseData(configManager, std::string_view(text->text), userData);
}

bool CsvConfigHelper::ReadData(framework::ConfigManager& configManager, const std::string& configAssetName,
                               std::span<const std::uint8_t> configBytes, const framework::UserData& userData)
{
    SourceScope scope(m_Source, configAssetName);
    if (IsBytesName(configAssetName)) return ParseData(configManager, configBytes, userData);
    // The view only points into configBytes, so the bytes have to stay alive until the parse
    // returns.
    std::string_view text(reinterpret_cast<const char*>(configBytes.data()), configBytes.size());
    // Editors may put a byte-order mark in front; it is not part of the first row.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return ParseData(configManager, text, userData);
}

bool CsvConfigHelper::ParseData(framework::ConfigManager& configManager, std::string_view configString,
                                const framework::UserData&)
{
    // Cleared at the start, so the error text is empty after a successful parse.
    m_LastError.clear();
    std::size_t pos = 0;
    int row = 0;
    // Position equal to size is still a row: empty input, or text ending in a line break, gives
    // one last empty row, which is skipped.
    while (pos <= configString.size())
    {
        // The earliest separator ends the row; at one position "\r\n" is preferred to "\r".
        std::size_t end = configString.size();
        std::size_t sepLength = 0;
        for (std::size_t i = pos; i < configString.size(); ++i)
        {
            if (configString[i] == '\r')
            {
                end = i;
                // Taking "\r\n" as one separator keeps a two-byte line break from counting as two
                // rows.
                sepLength = i + 1 < configString.size() && configString[i + 1] == '\n' ? 2 : 1;
                break;
            }
            if (configString[i] == '\n')
            {
                end = i;
                sepLength = 1;
                break;
            }
        }
        // Comment and empty rows count too, so the number in a message matches the line in a text
        // editor.
        ++row;
        const std::string_view line = configString.substr(pos, end - pos);
        // Only a "#" in the very first position makes a comment; a row with a space before it is
        // parsed as data.
        if (!line.empty() && line.front() != '#')
        {
            std::string_view fields[ColumnCount];
            int count = 0;
            std::size_t start = 0;
            while (true)
            {
                const std::size_t bar = line.find(ColumnSplitSeparator, start);
                const std::string_view field =
                    line.substr(start, bar == std::string_view::npos ? bar : bar - start);
                // Surplus fields are counted but not stored, which keeps the array in bounds and
                // lets the message give the true count.
                if (count < ColumnCount) fields[count] = field;
                ++count;
                if (bar == std::string_view::npos) break;
                start = bar + 1;
            }
            if (count != ColumnCount)
                return Fail(m_Source + ": row " + std::to_string(row) + " has " + std::to_string(count) +
                            " fields, not " + std::to_string(ColumnCount));
            // The first two columns count towards the total but are otherwise ignored; the third
            // is the name and the fourth the value.
            const std::string name(fields[2]);
            // A value without a name could never be asked for; it is a row written wrong.
            if (name.empty())
                return Fail(m_Source + ": row " + std::to_string(row) + ": the config name is empty");
            if (!configManager.AddConfig(name, fields[3]))
                return Fail(m_Source + ": row " + std::to_string(row) + ": config '" + name +
                            "' is given twice");
        }
        // No separator was found, so this was the last row; without the break, pos would stay at
        // the end and the loop would never finish.
        if (sepLength == 0) break;
        pos = end + sepLength;
    }
    return true;
}

bool CsvConfigHelper::ParseData(framework::ConfigManager& configManager,
                                std::span<const std::uint8_t> configBytes, const framework::UserData&)
{
    m_LastError.clear();
    engine::BinaryReader reader(configBytes, m_Source);
    while (!reader.AtEnd())
    {
        // Taken before the reads, so that a message points at the start of the pair and not past
        // it.
        const std::size_t at = reader.Position();
        const std::string name = reader.ReadString();
        const std::string value = reader.ReadString();
        // Checked once after both reads and before the name is used, so a broken string is
        // reported as the reader's error and not as an empty name.
        if (!reader.Ok()) return Fail(reader.Error());
        if (name.empty())
            return Fail(m_Source + ": byte " + std::to_string(at) + ": the config name is empty");
        if (!configManager.AddConfig(name, value))
            return Fail(m_Source + ": byte " + std::to_string(at) + ": config '" + name + "' is given twice");
    }
    return true;
}

void CsvConfigHelper::ReleaseDataAsset(framework::ConfigManager& configManager,
                                       const framework::Asset& configAsset)
{
    // Without a resource manager nothing is unloaded.
    if (framework::IResourceManager* resources = configManager.ResourceManager())
        resources->UnloadAsset(configAsset);
}

} // namespace Quindle
