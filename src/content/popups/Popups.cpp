/*
 * Gathers the templates of the popups into one list and describes the canvas that holds them. The
 * list calls one factory per popup, while the canvas template sets up its controller's references
 * in a builder.
 */
#include "content/popups/Popups.h"

#include "Game/Manager/DefaultPopupManager.h"
#include "content/Cheats.h"
#include "content/kit/Frames.h"
#include "content/popups/GiftPopups.h"
#include "content/popups/LevelPopups.h"
#include "content/popups/SettingsPopups.h"
#include "content/popups/SharedPopups.h"
#include "content/popups/ShopPopups.h"

namespace content {

// A new popup has to be added to this list as well as given its own factory.
std::vector<Prefab> PopupTemplates() {
    return {
        LuckyWheelPopup(), HourlyGiftPopup(), VipCardPopup(),     OfferPopup(),   SettingsPopup(),
        LanguagePopup(),   AboutPopup(),      InstructionPopup(), ConfirmPopup(), QuickNotifyPopup(),
        CheatPopup(),      PausePopup(),      ContinuePopup(),    ShopPopup(),    BuyMinerPopup(),
    };
}

Prefab PopupCanvasTemplate() {
    return {"CanvasPopup", [](GameObject& object) {
                CanvasPopupController& controller = object.Add<CanvasPopupController>();
                controller.canvas = object.Add<Canvas>(CanvasOrder::Popups);
                controller.canvasScaler = object.Add<CanvasScaler>();
                // Switched off as a whole, so that what is parented to it stays inactive, unlike
                // the content of visibleContainer.
                controller.hiddenContainer = AddBox(object, "hiddenContainer");
                controller.hiddenContainer->SetActive(false);
                controller.visibleContainer = AddBox(object, "visibleContainer");
            }};
}

} // namespace content
