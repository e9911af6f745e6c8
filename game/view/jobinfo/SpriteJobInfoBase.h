#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CoreMobileH.h"
#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat

// What every edition's home panel offers outside the game itself: the links, the credits, the
// other games, the settings gear and the account buttons with the version. During an event of
// another edition the panel carries none of them, so the event's own home screen stays its own.
//
// A log-out saves to the game server first and forgets the account and the local save only once
// that save has succeeded. While the answer is awaited "Log Out" takes no taps; an answer that
// comes after the 10 s watchdog has already told the player is ignored, so the player is never
// logged out behind a message that said it failed.
class SpriteJobInfoBase : public SpriteJobInfo {
public:
    SpriteJobInfoBase(std::shared_ptr<ScreenContext> context, double dyBottom);

    const std::shared_ptr<plat::Button>& getButtonRegister() const { return buttonRegister; }
    const std::shared_ptr<plat::Button>& buttonLoad() const { return _buttonLoad; }
    const std::shared_ptr<plat::Button>& buttonLogout() const { return _buttonLogout; }
    const std::shared_ptr<plat::TextField>& labelEmail() const { return _labelEmail; }
    // The browser's save transfer; none elsewhere.
    const std::shared_ptr<plat::Button>& buttonTransfer() const { return _buttonTransfer; }
    std::string typeName() const override { return "SpriteJobInfoBase"; }

    static constexpr double secondsDoubleTap = 0.5;
    static constexpr int secondsLogoutWatchdog = 10;

protected:
    void dispose() override;
    // Expires when the panel is disposed, for calls that may arrive after it has gone.
    std::weak_ptr<bool> whileShown() const { return _fShown; }

    // The derived home panels place their buttons by these.
    std::shared_ptr<plat::Button> buttonRegister;
    std::shared_ptr<plat::Button> buttonFB;
    std::shared_ptr<plat::Button> buttonCredits;

private:
    struct Logout;

    void buildLinks();
    void buildAccount();
    void buildSettings();
    void buildTransfer();
    // The explanation, then the native registration form, then the transfer.
    void onTransfer();
    void transfer(const std::string& email, const std::string& password);
    // Who may see which account buttons on this build, once the achievement list is ready.
    void setAccountFinal();
    void showAccount(bool fGuest);
    void onAccount(const std::string& email);
    void onRegister();
    void onLoad();
    void onLogout();
    void startLogout();
    // fSaved: whether the server save succeeded; none when the watchdog gave up first.
    void finishLogout(std::optional<bool> fSaved);
    // Updates the account buttons when a form ends, if the panel is still shown.
    CoreMobileH::EmailCallback accountCallback();
    // Takes taps away from the button for a moment, against double taps.
    void holdOff(const std::shared_ptr<plat::Button>& button);

    std::shared_ptr<plat::Button> _buttonLoad, _buttonLogout, _buttonTransfer;
    std::shared_ptr<plat::TextField> _labelVersion, _labelEmail;
    std::shared_ptr<bool> _fShown = std::make_shared<bool>(true);
    // Set while a log-out waits for its answer.
    std::shared_ptr<Logout> _logout;
};
