// English texts by id (loaded at start, read by no code).
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

class DRLanguage final : public DataRow<DRLanguage>
{
public:
    static constexpr const char* TableName = "Language";

    const std::string& English() const { return m_English; }

private:
    friend class DataRow<DRLanguage>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("English", self.m_English);
    }

    std::string m_English;
};

} // namespace Quindle
