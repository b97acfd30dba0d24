// Text ids: a text a player reads is named by its id in the text tables, never written in code.
#pragma once

#include <string>

namespace Quindle
{

// Code names a text as `TextId{50012}`, with the number written out there: the check of the text tables
// reads the ids in that form from the sources and fails the build's tests on one the English table lacks.
// The key of the dictionary is the id in plain decimal ("50012").
struct TextId
{
    int value = 0;

    constexpr explicit TextId(int id) : value(id) {}
    std::string Key() const { return std::to_string(value); }
    friend constexpr bool operator==(TextId, TextId) = default;
};

} // namespace Quindle
