#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"

namespace torvane {

/// An offer card: a bundle of coins and power-ups over "priceButton" and "priceLabel". Without those two children it is
/// only a picture of the bundle.
class ShopItemNode : public Node {
public:
    /// A negative price is paid by watching a `placements::shop` video.
    static ShopItemNode* create(int index, ItemValue value, float price) {
        return make<ShopItemNode>(index, value, price);
    }
    void init(int offerIndex, ItemValue bundle, float offerPrice);

    const ItemValue& getValue() const { return value; }

private:
    bool isVideoCard() const { return price < 0; }
    void addPowerUps();
    void addCoins();
    void addPriceButton();
    void addRewardedVideoSeenListener();
    static void showRewardedVideoIfPossible();
    void updateGameDataAndSendFBEvents() const;

    float price = 0;
    int index = -1;
    ItemValue value;
};

} // namespace torvane
