#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

class Kbuybag;
class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

namespace plat {
class Texture;
}  // namespace plat

// The mascot offers one of the event's store items: under the caller's lines its name, picture,
// description and price, and "Buy Now!", which asks the store; the dialog closes once the store
// has confirmed and the item is granted, and stays on a purchase that failed or was cancelled.
// Its close button waits three seconds.
class DlgUpsellKbuybag : public DlgSpecialEvent {
public:
    static constexpr const char* stBuy = "Buy Now!";
    static constexpr int secondsCloseLocked = 3;
    static constexpr const char* stPictureWard = "evileye";

    static std::shared_ptr<DlgUpsellKbuybag> show(std::vector<std::string> rgstline, const Kbuybag& kbuybag,
                                                  std::shared_ptr<plat::Texture> picture);
    DlgUpsellKbuybag(std::vector<std::string> rgstline, const Kbuybag& kbuybag, std::shared_ptr<plat::Texture> picture);

    // The Zombie's offer of the Evil Eye Ward after a manual tap, when it is due; else nothing.
    static void offerWard(const Kmonster& kmonster, const SpecialDataHalloween& data, SpecialPlayerHalloween& player);

    const std::shared_ptr<plat::Button>& buttonBuy() const { return _buttonBuy; }
    std::string typeName() const override { return "DlgUpsellKbuybag"; }

protected:
    void initAfter() override;

private:
    void buy();

    const Kbuybag& _kbuybag;
    std::shared_ptr<plat::Texture> _picture;
    std::shared_ptr<plat::Button> _buttonBuy;
};
