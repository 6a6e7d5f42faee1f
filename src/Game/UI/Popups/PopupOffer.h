/*
 * Ties currencies and text codes to widgets through three public lists, and rebuilds its view from
 * them each time it is enabled, so the lists must be filled by then to show at once.
 */
#pragma once

#include "Game/Configs/LegacyEnums.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/ui/Label.h"

namespace Game {

/// Shows what the time-limited pack holds, and how long it lasts.
class PopupOffer : public PopupBase {
public:
    struct TextConfig {
        Ref<Label> text;
        MulTextCode mulTextCode{};
    };

    struct ItemContainer {
        Currency currency{};
        Ref<GameObject> container;
        /// Optional.
        Ref<Label> txtAmount;
    };

    struct RewardDetail {
        Currency currency{};
        int amount = 0;
        MinerTag minerTag{};
    };

    Ref<Label> txtTimeLeft;
    std::vector<TextConfig> textConfigs;
    std::vector<ItemContainer> itemContainers;
    /// One whose currency has no container is not shown.
    std::vector<RewardDetail> rewardsDetails;

    void UpdateUI();
    void UpdateTimeLeft();

protected:
    // The services have to be there before `OnEnable`, as `UpdateUI` already calls both.
    void OnCreate() override { ResolveInjection(*this); }
    void OnEnable() override { UpdateUI(); }
    void OnStart() override;

private:
    void ShowReward(const RewardDetail& reward) const;

    Inject<IManagerLanguages> _mgLanguage;
    Inject<IPurchaseManager> _purchaseManager;
    // The translated caption, kept by `UpdateUI` so that the tick each second need not look it up.
    std::string _defaultTimeLeftTxt;
};

} // namespace Game
