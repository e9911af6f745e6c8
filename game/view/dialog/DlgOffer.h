#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/Offers.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat

// The base of the offer dialogs: their message, lines below it, a gem picture, and "Buy Now!"
// (which buys the offer and closes once it is granted) beside an answer that declines.
class DlgOffer : public Dlg {
public:
    const std::shared_ptr<plat::Button>& buttonBuy() const { return _buttonBuy; }
    const std::shared_ptr<plat::Button>& buttonNo() const { return _buttonNo; }
    const std::shared_ptr<plat::Button>& buttonYes() const { return _buttonYes; }
    std::string typeName() const override { return "DlgOffer"; }

protected:
    DlgOffer(const std::string& stmessage, bool fClose);
    std::shared_ptr<plat::TextField> addLine(const std::string& text, const std::string& name, bool fBold = false);
    // The gem stone's picture, centred, once it is loaded.
    void addGemPicture();
    // answered runs on either button, before the purchase starts or the dialog closes.
    void addButtons(Offer offer, std::optional<std::string> stNo, std::function<void()> answered = {});
    // A first button of its own (named "offerYes"), and the one that declines.
    void addButtons(const std::string& stYes, std::function<void()> yes, std::optional<std::string> stNo,
                    std::function<void()> answered = {});
    // "Ends In: " and the time left (days:hours:minutes:seconds), told again every second.
    void addCountdown(std::function<double()> dtickLeft);
    void show();

private:
    std::shared_ptr<plat::Button> _buttonYes;
    std::shared_ptr<plat::Button> _buttonBuy;
    std::shared_ptr<plat::Button> _buttonNo;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    plat::ScopedListener _countdown;
};
