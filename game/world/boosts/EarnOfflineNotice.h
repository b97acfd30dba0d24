// Opens the offline earnings dialog after the game was away: it hears the offline notice of a start or a
// resume, and once the idle world plays (and no other dialog holds the screen) it opens the dialog once for
// that absence.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/StringEventCenter.h"

namespace Quindle
{

class EarnOfflineNotice : public engine::Component
{
public:
    // Shorter absences are not worth a dialog.
    static constexpr std::int64_t LeastAwaySeconds = 600;

    // The absence waiting for its dialog; 0 when none.
    std::int64_t PendingSeconds() const { return m_pending; }
    // How many dialogs this run opened.
    int Opened() const { return m_opened; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOfflineNotice(engine::Object* sender, const StringEventArgs* args);

    StringEventCenter::Handler m_handler;
    std::int64_t m_pending = 0;
    int m_opened = 0;
};

} // namespace Quindle
