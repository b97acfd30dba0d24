// A chooser of products or stages (form 10031): one cell a choice, the first lit at opening; confirming hands
// the lit cell to the opener.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/widgets/TemplateItemList.h"

namespace Quindle
{

// One choice: its button, its icon and the background that lights when it is chosen.
class SelectProductCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> selected;

    // A cell's template root: the card, the lit background and the icon.
    static void Build(engine::GameObject& root);
};

class SelectProductDialog : public BaseDialog
{
public:
    static constexpr int SelectSoundId = 2029;
    static constexpr int ConfirmSoundId = 2030;

    enum class DialogType
    {
        SelectProduct = 0,
        SelectLevel = 1,
    };
    enum class CellColor
    {
        Yellow = 0,
        Blue = 1,
        Green = 2,
    };
    struct CellData
    {
        int Id = 0;
        std::string ResourceName;
        CellColor Color = CellColor::Blue;
    };
    struct Data
    {
        std::string Source;
        DialogType Type = DialogType::SelectProduct;
        std::vector<CellData> DataList;
        std::function<void(const CellData&)> ConfirmAction;
    };
    static void BuildLayout(engine::GameObject& root);

    // The cells' grid and the hidden first cell the others are copied from.
    engine::Ref<SelectProductCell> cellTemplate;
    engine::Ref<engine::Transform> cellParent;
    TemplateItemList<SelectProductCell> cells;
    engine::Ref<engine::ui::Button> confirmButton;

    void Select(int index);
    void Confirm();
    int Selected() const { return m_selected; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    Data m_data;
    int m_selected = 0;
    engine::Tween m_pulse;
};

} // namespace Quindle
