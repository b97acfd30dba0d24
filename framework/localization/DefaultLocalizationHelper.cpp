// The text-table reader.
#include "framework/localization/DefaultLocalizationHelper.h"

#include "engine/text/Utf8.h"
#include "framework/core/TextParse.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resource/IResourceManager.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace framework
{

// Turns a text table into dictionary entries of the LocalizationManager. Both ReadData forms, for
// a loaded asset and for raw bytes, end in ParseData, which works in two passes: it first checks
// and decodes every line into a local list, and only when no line is faulty does it pass each text
// through PrepareText and on to AddRawString. ParseData leaves its verdict in m_lastError, so
// LastError has to be read before the next parse overwrites it.
bool DefaultLocalizationHelper::ReadData(LocalizationManager& localizationManager, const std::string&,
                                         const Asset& dictionaryAsset, const UserData& userData)
{
    const TextAsset* text = dictionaryAsset.Text();
    // The null check has to come first: when the asset gives no TextAsset, the read fails here and
    // ParseData is not run.
    return text && ParseData(localizationManager, text->text, userData);
}

bool DefaultLocalizationHelper::ReadData(LocalizationManager& localizationManager, const std::string&,
                                         std::span<const std::uint8_t> dictionaryBytes,
                                         const UserData& userData)
{
    // The bytes are viewed as characters, not copied, so they must stay alive until the call
    // returns. An empty span becomes an empty view and fails as an empty table.
    return ParseData(
        localizationManager,
        std::string_view(reinterpret_cast<const char*>(dictionaryBytes.data()), dictionaryBytes.size()),
        userData);
}

bool DefaultLocalizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view text,
                                          const UserData&)
{
    // Every line is read before the first text is added: a file with a fault adds nothing, and its message
    // names every bad line, not just the first.
    constexpr std::size_t MaxListed = 10;
    // Cleared up front so that a parse that succeeds leaves no message of an earlier one behind.
    m_lastError.clear();
    std::vector<std::pair<std::string, std::string>> entries;
    // Maps each key to the line that first used it, so the message about a repeat can name both
    // lines.
    std::unordered_map<std::string, std::size_t> lineOfKey;
    std::vector<std::string> faults;
    std::size_t faultCount = 0;
    const auto fault = [&](std::size_t lineNumber, std::string what)
    {
        // Faults past the tenth are counted but not kept. With 12 bad lines the message starts
        // with "12 bad lines", lists ten of them and ends in "; ...".
        if (++faultCount <= MaxListed)
            faults.push_back("line " + std::to_string(lineNumber) + ": " + std::move(what));
    };
    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    while (pos < text.size())
    {
        // One line; CR LF counts as one line end.
        const std::size_t end = text.find_first_of("\r\n", pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // For "a\r\nb" the line end is found at 1 and pos moves to 3. With "\n" or a lone "\r" it
        // would move to 2. Without the CR LF case each such line end would count twice and the
        // reported line numbers would drift.
        if (end == std::string_view::npos)
            pos = text.size();
        else
            pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++lineNumber;
        // Runs before the header and the notes are skipped, so bad bytes in those lines fail the
        // file too. The byte position in the message counts from 1 within the untrimmed line.
        if (const auto bad = engine::text::FirstInvalidUtf8(line))
        {
            fault(lineNumber, "not UTF-8 at byte " + std::to_string(*bad + 1) + " of the line");
            continue;
        }
        if (lineNumber == 1) continue; // the header
        line = TrimSpace(line);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
        {
            fault(lineNumber, "expected \"id|text\", found no '|'");
            continue;
        }
        // A field that gives no number becomes 0, so the one test for id <= 0 catches it together
        // with zero and negative ids.
        const int id = ParseInt(line.substr(0, bar)).value_or(0);
        if (id <= 0)
        {
            fault(lineNumber,
                  "the id '" + std::string(TrimSpace(line.substr(0, bar))) + "' is not a positive number");
            continue;
        }
        // The key is built from the number, not from the field, so "7" and "007" are the same key
        // and the second of them is a repeat.
        std::string key = std::to_string(id);
        // emplace leaves an existing entry alone, so it->second is still the line where the id
        // first appeared.
        if (const auto [it, fresh] = lineOfKey.emplace(key, lineNumber); !fresh)
        {
            fault(lineNumber,
                  "id " + key + " is given again (first on line " + std::to_string(it->second) + ")");
            continue;
        }
        // Because of this check, reading the same table twice fails unless its keys are removed
        // from the manager in between.
        if (localizationManager.HasRawString(key))
        {
            fault(lineNumber, "id " + key + " is already in the dictionary");
            continue;
        }
        std::string_view field = line.substr(bar + 1);
        // Cuts off further fields: "5|Hello|note" leaves "Hello". Without a second bar, find gives
        // npos and the whole rest is kept. "5|" gives an empty text, which is a valid entry.
        field = field.substr(0, field.find('|'));
        field = TrimSpace(field);
        std::string value;
        value.reserve(field.size());
        for (std::size_t i = 0; i < field.size(); ++i)
        {
            // Only a backslash directly before "n" is special. Any other backslash is copied as it
            // is, including one at the end of the field.
            if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n')
            {
                value += '\n';
                ++i;
            }
            else
                value += field[i];
        }
        entries.emplace_back(std::move(key), std::move(value));
    }
    if (faultCount > 0)
    {
        m_lastError = std::to_string(faultCount) + (faultCount == 1 ? " bad line" : " bad lines");
        for (const std::string& f : faults)
            m_lastError += "; " + f;
        if (faultCount > faults.size()) m_lastError += "; ...";
        return false;
    }
    // An empty or header-only table is a file that was cut or never written: no language ships without texts.
    if (entries.empty())
    {
        // lineNumber is still 0 only when the text had no characters at all; a header or notes
        // alone raise it.
        m_lastError = lineNumber == 0 ? "the table is empty" : "the table holds no texts, only its header";
        return false;
    }
    // The keys were checked against each other and against the dictionary above, so the result of
    // AddRawString is not looked at.
    for (auto& [key, value] : entries)
        localizationManager.AddRawString(key, PrepareText(localizationManager, std::move(value)));
    return true;
}

void DefaultLocalizationHelper::ReleaseDataAsset(LocalizationManager& localizationManager,
                                                 const Asset& dictionaryAsset)
{
    // Without a resource manager nothing is unloaded here.
    if (IResourceManager* resources = localizationManager.ResourceManager())
        resources->UnloadAsset(dictionaryAsset);
}

std::string DefaultLocalizationHelper::PrepareText(LocalizationManager&, std::string text)
{
    return text;
}

} // namespace framework
