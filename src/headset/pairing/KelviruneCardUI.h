#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "foundation/pool/ObjectPoolHandler.h"
#include "headset/Prelude.h"

namespace headset {

/// One headset in a list, as a pooled card. A scanned headset's card has only a button and a name; the saved
/// one's has all the details.
class KelviruneCardUI : public Component {
public:
    enum class ConnectionStatus { INACTIVE, NOTCONNECTED, CONNECTING, CONNECTED };

    static constexpr float Y_SIZEDELTA_EXPANDED = 150;
    static constexpr float Y_SIZEDELTA_COMPRESSED = 60;
    static constexpr float Y_DATETIMESAVED_EXPANDED = -6;
    static constexpr float Y_DATETIMESAVED_COMPRESSED = 0;

    Ref<Button> button;
    std::vector<Ref<Label>> deviceNameUI;

    bool withDetails = false;
    Ref<RectTransform> dateTimeSavedRT;
    Ref<Label> dateSavedUI;
    Ref<Label> timeSavedUI;
    std::vector<Ref<Image>> connectionStatusUI;
    Ref<Label> connectionStatusText;
    Ref<Button> forgetButton;
    Ref<Button> expandedForgetButton;
    Ref<Object> kelviruneExpandedDetailsUI;
    Ref<Object> kelviruneUnexpandedDetailsUI;
    Ref<Object> kv1Signals;
    Ref<Object> kv2Signals;
    Sprite oneDotSprite;
    Sprite multipleDotSprite;

    /// A card from the pool, still hidden and with no tap listeners. Null when there is no such pool.
    static KelviruneCardUI* Spawn(ObjectPoolHandler::PoolType type, Object& parent);
    /// Returns the cards among the children to the pool, one a frame.
    static Task StoreAll(Ref<Object> parent);
    void Store() { ObjectPoolHandler::instance->Store(Owner()); }

    void UpdateInformation(const std::string& newAddress, const std::string& shortenedId);
    void UpdateInformation(const std::string& newAddress, const std::string& shortenedId,
                           const std::string& date, const std::string& time, bool recentlyConnected);
    void SetConnectionStatus(ConnectionStatus status);
    void ExpandKelviruneCard(bool expand);
    const std::string& GetAddress() const { return address; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void AskToForget();
    Task AnimateExpand(bool expand);
    void ShowDetails(bool expanded);
    void Resize(bool expanded);

    std::string address;
    bool uiExpanded = false;
    TaskSlot animateExpandKelviruneCard;
};

}  // namespace headset
