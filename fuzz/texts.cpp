// Text tables of the languages.
#include "framework/localization/LocalizationManager.h"
#include "fuzz/FuzzText.h"

// Parses the bytes as a text table and looks up one key if parsing succeeded and left any entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    framework::LocalizationManager texts;
    if (texts.ParseData(fuzz::Text(data, size)) && texts.DictionaryCount() > 0) (void)texts.GetString("1");
    return 0;
}
