// The lines of the story conversations.
#pragma once

#include <cstdint>
#include <string>

#include "game/datatables/DataRow.h"

namespace Quindle
{

// Holds one line of dialogue: the scene and conversation numbers that group it, the speaker, a
// picture name and the text. The row has no link to a following line, so grouping and order come
// from the caller.
class DRConversationStoryConfig final : public DataRow<DRConversationStoryConfig>
{
public:
    static constexpr const char* TableName = "ConversationStoryConfig";

    int SceneId() const { return m_SceneId; }
    int ConversationId() const { return m_ConversationId; }
    const std::string& Charactar() const { return m_Charactar; }
    // An integer, not a bool: the raw number is returned, and a caller that tests it as a flag
    // treats any non-zero value as true.
    int FirstEnter() const { return m_FirstEnter; }
    const std::string& EmotionPic() const { return m_EmotionPic; }
    const std::string& Conversation() const { return m_Conversation; }

private:
    friend class DataRow<DRConversationStoryConfig>;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("Id", self.m_Id);
        visit("SceneId", self.m_SceneId);
        visit("ConversationId", self.m_ConversationId);
        // The key is a string literal, separate from the C++ names, so renaming the getter or the
        // field does not change it.
        visit("Charactar", self.m_Charactar);
        visit("FirstEnter", self.m_FirstEnter);
        visit("EmotionPic", self.m_EmotionPic);
        visit("Conversation", self.m_Conversation);
    }

    std::int32_t m_SceneId = 0;
    std::int32_t m_ConversationId = 0;
    std::string m_Charactar;
    std::int32_t m_FirstEnter = 0;
    std::string m_EmotionPic;
    std::string m_Conversation;
};

} // namespace Quindle
