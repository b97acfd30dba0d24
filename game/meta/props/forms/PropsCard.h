// A props' card: its picture on the colours of its rank, the rank's name and, for a props held, its level,
// the copies towards the next level (with an arrow when it can be upgraded) and a mark when it is worn. Grey
// for a props not held yet. The draws' cards show one props by its id.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/meta/props/PropsProxy.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

class PropsIcon;

class PropsCard : public engine::Component
{
public:
    static constexpr engine::Vector2 Size{250, 330};
    static PropsCard& Build(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, float scale = 1);

    // A grid's card of a props held or not.
    void Init(const PropsInfo& info);
    // A draw's card: the props of that id (nothing shown for an id the table lacks).
    void ReFresh(int propsId);
    void ClickCard();

    std::function<void()> ClickAction;
    engine::ui::Button* Button() const { return m_button.Get(); }
    int PropsId() const { return m_id; }
    // The props' picture (a skin is drawn from several parts).
    engine::GameObject* Picture() const;

private:
    void ShowRow(const DRProps* row, bool held);

    engine::Ref<RoundedBox> m_rankBg;
    engine::Ref<PropsIcon> m_icon;
    engine::Ref<engine::ui::Text> m_rank;
    engine::Ref<engine::ui::Text> m_level;
    engine::Ref<engine::ui::Text> m_progressText;
    engine::Ref<engine::ui::Image> m_progress;
    engine::Ref<engine::GameObject> m_progressRoot;
    engine::Ref<engine::GameObject> m_upIcon;
    engine::Ref<engine::GameObject> m_equipped;
    engine::Ref<engine::GameObject> m_gray;
    engine::Ref<engine::ui::Button> m_button;
    int m_id = -1;
};

} // namespace Quindle
