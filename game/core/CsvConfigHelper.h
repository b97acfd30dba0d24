// Reads the global configuration file into the framework's configuration manager.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/config/IConfigHelper.h"

namespace Quindle
{

// Text form (any name not ending in exactly ".bytes"): rows split by CR LF, CR or LF; empty rows and rows
// starting with "#" are skipped; every other row has four fields split by "|", the third the name and the
// fourth the value. Binary form: records of two length-prefixed UTF-8 strings, name then value, to the end.
// A fault fails the whole file (values added before it stay) and is logged with the file and the row or
// byte offset.
class CsvConfigHelper : public framework::IConfigHelper
{
public:
    static constexpr std::array<std::string_view, 3> RowSplitSeparator = {"\r\n", "\r", "\n"};
    static constexpr char ColumnSplitSeparator = '|';
    static constexpr std::string_view BytesAssetExtension = ".bytes";
    static constexpr int ColumnCount = 4;

    bool ReadData(framework::ConfigManager& configManager, const std::string& configAssetName,
                  const framework::Asset& configAsset, const framework::UserData& userData) override;
    bool ReadData(framework::ConfigManager& configManager, const std::string& configAssetName,
                  std::span<const std::uint8_t> configBytes, const framework::UserData& userData) override;
    bool ParseData(framework::ConfigManager& configManager, std::string_view configString,
                   const framework::UserData& userData) override;
    bool ParseData(framework::ConfigManager& configManager, std::span<const std::uint8_t> configBytes,
                   const framework::UserData& userData) override;
    void ReleaseDataAsset(framework::ConfigManager& configManager,
                          const framework::Asset& configAsset) override;

    // What went wrong in the last failed parse, with the file and the row or byte; empty after a success.
    const std::string& LastError() const { return m_LastError; }

    static bool IsBytesName(std::string_view configAssetName);

private:
    bool Fail(std::string message);

    std::string m_Source = "config";
    std::string m_LastError;
};

} // namespace Quindle
