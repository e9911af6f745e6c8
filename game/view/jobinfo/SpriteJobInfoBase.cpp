/*
 * Builds the home screen's links, account buttons, settings button and, on the web, the save
 * transfer, and runs the account actions behind them. The account buttons start from what is known
 * at build time, are settled by setAccountFinal and then follow later answers through onAccount
 * and finishLogout. Callbacks that may come late carry a token from whileShown() and check it
 * before touching the panel, because dispose ends it. One log-out at most is under way, held in
 * _logout from startLogout until finishLogout or dispose takes it.
 */
#include "view/jobinfo/SpriteJobInfoBase.h"

#include "special/TutSpecial.h"

#include "app/CoreMobileH.h"
#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Account.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "data/Player.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/commands/AccountCommands.h"
#include "helpers/DelayedSeconds.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgCredits.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgLinks.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgOtherGames.h"
#include "view/dialog/DlgSettings.h"
#include "view/dialog/DlgYesNo.h"
#include "view/dlgNative/DlgNativeRegister.h"

namespace {

double s() { return AssetScale::scale(); }

void onTriggered(const std::shared_ptr<plat::Button>& button, std::function<void()> action) {
    button->addEventListener(plat::events::kTriggered, [action = std::move(action)](plat::Event&) { action(); });
}

}  // namespace

// One log-out on its way: the wait dialog, its watchdog and the music mute to put back.
struct SpriteJobInfoBase::Logout {
    std::shared_ptr<DlgDob> dlgWait;
    plat::ScopedListener watchdog;
    // True when the music was already muted before the log-out; restoreMusic then leaves it muted.
    bool fMuteMusicBefore = false;

    void closeWait() {
        if (dlgWait) dlgWait->close();
        // Letting go of the dialog makes a second call do nothing.
        dlgWait.reset();
    }
    void restoreMusic() const {
        if (!fMuteMusicBefore) Ksound::unmuteMusic();
    }
};

SpriteJobInfoBase::SpriteJobInfoBase(std::shared_ptr<ScreenContext> context, double dyBottom)
    : SpriteJobInfo(std::move(context), nullptr, dyBottom) {
    // Without the home display nothing is built and the button members stay unset; dispose copes
    // because it touches none of them.
    if (!Kgame::fShowHomeDisplay()) return;
    buildLinks();
    buildAccount();
    buildSettings();
    if (PlatHelper::fWeb()) buildTransfer();
}

void SpriteJobInfoBase::buildLinks() {
    const double W = StageHelper::stageWidth();
    buttonFB = DisplayH::makeButton(LS("home.links"));
    // Centres the button on a third of the width: with W 900 and a button 120 wide, x is 300 - 60
    // = 240.
    buttonFB->setPosition(W / 3 - buttonFB->width() / 2, 20 / s());
    onTriggered(buttonFB, [] { DlgLinks::show(); });
    addChild(buttonFB);

    buttonCredits = DisplayH::makeButton(LS("home.credits"));
    buttonCredits->setPosition(W * 2 / 3 - buttonCredits->width() / 2, 20 / s());
    onTriggered(buttonCredits, [] { DlgCredits::show(); });
    addChild(buttonCredits);

    if (PlatHelper::fNoOtherGames()) return;
    auto buttonOtherGames = DisplayH::makeButton(LS("home.other_games"), 1.2);
    buttonOtherGames->setPosition((W - buttonOtherGames->width()) / 2,
                                  buttonCredits->y() + buttonCredits->height() + 32 / s());
    onTriggered(buttonOtherGames, [] { DlgOtherGames::show(); });
    addChild(buttonOtherGames);
}

void SpriteJobInfoBase::buildAccount() {
    const double W = StageHelper::stageWidth();
    buttonRegister = DisplayH::makeButton(LS("home.register"));
    buttonRegister->setPosition(0.05 * W, dyBottom() - 1.8 * buttonRegister->height());
    onTriggered(buttonRegister, [this] { onRegister(); });
    addChild(buttonRegister);

    _buttonLoad = DisplayH::makeButton(LS("home.load_game"));
    _buttonLoad->setPosition(0.95 * W - _buttonLoad->width(), buttonRegister->y());
    onTriggered(_buttonLoad, [this] { onLoad(); });
    addChild(_buttonLoad);

    _buttonLogout = DisplayH::makeButton(LS("home.logout"));
    // Shares its place with the load button; showAccount makes one of the two visible and hides
    // the other.
    _buttonLogout->setPosition(0.95 * W - _buttonLogout->width(), buttonRegister->y());
    onTriggered(_buttonLogout, [this] { onLogout(); });
    addChild(_buttonLogout);

    // The stores and portals that know the player by their own id show it instead of the version,
    // so a support request can name the player.
    const bool fPlatformId = PlatHelper::fSteam || PlatHelper::fFacebook || PlatHelper::fKongregate || PlatHelper::fArmor;
    // When the platform gives no id, the label falls back to the version.
    const auto platformid = fPlatformId ? PlatHelper::getPlatformId() : std::nullopt;
    _labelVersion = DisplayH::makeTextFieldSmall(platformid ? *platformid : "v" + VersionH::versionCurrent(), 50 / s(),
                                                 Kfont::Korigan, 0xFFD700);
    _labelVersion->setPosition(buttonRegister->x(), buttonRegister->y() - _labelVersion->height());
    addChild(_labelVersion);

    _labelEmail = DisplayH::makeTextFieldScale(Account::email.value_or(""), 70 / s(), static_cast<int>(0.6 * W),
                                               static_cast<int>(buttonRegister->height()), Kfont::KoriganBold,
                                               0xFFFFFF);
    _labelEmail->setPosition(buttonRegister->x(), buttonRegister->y());
    addChild(_labelEmail);

    // Until the account is settled a guest sees no account button at all, while a player with an
    // account already sees the email and the log-out button.
    buttonRegister->setVisible(false);
    _buttonLoad->setVisible(false);
    _buttonLogout->setVisible(!Account::fGuest());
    _labelEmail->setVisible(!Account::fGuest());

    // A standalone game settles the account at once, without waiting for the achievements.
    if (Kgame::fStandalone()) {
        setAccountFinal();
        return;
    }
    Cheevo::cheevomanDefault().ensure([this, shown = whileShown()] {
        if (!shown.expired()) setAccountFinal();
    });
}

void SpriteJobInfoBase::buildSettings() {
    DisplayH::makeButtonSettings([this, shown = whileShown()](std::shared_ptr<plat::Button> button) {
        if (shown.expired() || !button) return;
        button->setName("settings");
        button->setScale(1.1);
        button->setPosition(40 / s(), 200 / s());
        onTriggered(button, [] {
            // The game is looked up at the tap, not when the button is made; with no current game
            // the tap does nothing.
            if (Kgame* kgame = Kgame::kgameCurrent()) DlgSettings::openFor(*kgame);
        });
        addChild(button);
    });
}

void SpriteJobInfoBase::buildTransfer() {
    // Large, one button height above the middle, clear of the news and its badge below.
    _buttonTransfer = DisplayH::makeButton(LS("home.transfer"), 1.2);
    _buttonTransfer->setName("transferSave");
    _buttonTransfer->setPosition((StageHelper::stageWidth() - _buttonTransfer->width()) / 2,
                                 StageHelper::stageHeight() / 2 - 1.6 * _buttonTransfer->height());
    // A save already transferred leaves the button disabled when the panel is built anew.
    _buttonTransfer->setEnabled(!Player::inst().fSaveTransfer);
    onTriggered(_buttonTransfer, [this] { onTransfer(); });
    addChild(_buttonTransfer);
}

void SpriteJobInfoBase::onTransfer() {
    holdOff(_buttonTransfer);
    // The explanation's close button gives the transfer up.
    DlgOkay::show(
        LS("home.transfer.explain"),
        [this, shown = whileShown()] {
            // The token from the first dialog is handed on to the second, so a panel that goes
            // away during either one starts no transfer.
            DlgNativeRegister::show([this, shown](const std::string& email, const std::string& password) {
                if (!shown.expired()) transfer(email, password);
            });
        },
        true);
}

void SpriteJobInfoBase::transfer(const std::string& email, const std::string& password) {
    const auto result = AccountCommands::transferSave(email, password, [this, shown = whileShown()] {
        if (!shown.expired()) _buttonTransfer->setEnabled(false);
        // Stands outside the check: the player hears of the finished transfer even when the panel
        // is gone.
        DlgOkay::show(LS("home.transfer.done"));
    });
    // A refusal is known as soon as the call returns and is shown from here; success is told
    // through the callback.
    if (!result.fDone) DlgOkay::show(result.refusal);
}

void SpriteJobInfoBase::setAccountFinal() {
    // The desktop store and the social network keep the account themselves.
    if (PlatHelper::fFacebook || PlatHelper::fSteam) {
        buttonRegister->setVisible(false);
        _buttonLoad->setVisible(false);
        _buttonLogout->setVisible(false);
        return;
    }
    // Reached on the other platforms only. The early return above leaves the email label as
    // buildAccount set it.
    showAccount(Account::fGuest());
}

void SpriteJobInfoBase::showAccount(bool fGuest) {
    buttonRegister->setVisible(fGuest);
    _buttonLoad->setVisible(fGuest);
    _buttonLogout->setVisible(!fGuest);
    _labelEmail->setVisible(!fGuest);
}

void SpriteJobInfoBase::onAccount(const std::string& email) {
    // An empty email changes nothing on the panel.
    if (email.empty()) return;
    showAccount(Account::fGuest());
    // The guest state is read from Account, not inferred from the email, so the label takes the
    // text only once the account really is no guest.
    if (!Account::fGuest()) _labelEmail->setText(email);
}

void SpriteJobInfoBase::holdOff(const std::shared_ptr<plat::Button>& button) {
    button->setEnabled(false);
    // Held weakly, so the timer neither keeps a removed button alive nor touches one that is gone.
    std::weak_ptr<plat::Button> weakButton = button;
    AssetHost::delayCall(secondsDoubleTap, [weakButton] {
        if (auto held = weakButton.lock()) held->setEnabled(true);
    });
}

CoreMobileH::EmailCallback SpriteJobInfoBase::accountCallback() {
    return [this, shown = whileShown()](const std::string& email) {
        if (!shown.expired()) onAccount(email);
    };
}

void SpriteJobInfoBase::onRegister() {
    holdOff(buttonRegister);
    CoreMobileH::showRegisterScreen(accountCallback());
}

void SpriteJobInfoBase::onLoad() {
    holdOff(_buttonLoad);
    TutSpecial::fTutorialRunning = false;
    CoreMobileH::showLoadScreen(accountCallback());
}

void SpriteJobInfoBase::onLogout() {
    DlgYesNo::show(LS("home.logout.confirm"), [this, shown = whileShown()] {
        // The question may be answered after the panel has gone, or while another log-out is under
        // way; both answers are dropped.
        if (!shown.expired() && !_logout) startLogout();
    });
}

void SpriteJobInfoBase::startLogout() {
    auto logout = std::make_shared<Logout>();
    // Set before the request goes out, so that even an answer given during beginLogout finds its
    // log-out.
    _logout = logout;
    _buttonLogout->setEnabled(false);
    logout->dlgWait = DlgDob::makeWait(LS("home.please_wait"));
    logout->watchdog = DelayedSeconds::call(secondsLogoutWatchdog, [this, shown = whileShown()] {
        if (!shown.expired() && _logout) finishLogout(std::nullopt);
    });
    // Read before muting; read afterwards it would say muted, and restoreMusic would leave the
    // music off.
    logout->fMuteMusicBefore = Ksound::fMuteMusic();
    Ksound::muteMusic();
    std::weak_ptr<Logout> weakLogout = logout;
    AccountCommands::beginLogout([this, shown = whileShown(), weakLogout](bool fSaved) {
        // A late answer finds its log-out already given up and changes nothing.
        if (!shown.expired() && _logout && _logout == weakLogout.lock()) finishLogout(fSaved);
    });
}

void SpriteJobInfoBase::finishLogout(std::optional<bool> fSaved) {
    // Moved out first, so _logout is already empty while the steps below run and the log-out can't
    // be finished twice. The local pointer keeps its data alive until the end.
    const std::shared_ptr<Logout> logout = std::move(_logout);
    logout->watchdog.reset();
    logout->closeWait();
    logout->restoreMusic();
    _buttonLogout->setEnabled(true);
    // Only a confirmed save counts as success; a failed save and no answer at all both pass false.
    AccountCommands::finishLogout(fSaved == true);
    if (fSaved == true) {
        showAccount(true);
        return;
    }
    // Tests whether there was an answer, not its value: false gives the failed text, and nullopt
    // from the watchdog gives the timeout text.
    DlgOkay::show(LS(fSaved ? "home.logout.failed" : "home.logout.timeout"));
}

void SpriteJobInfoBase::dispose() {
    // A log-out still waiting is given up: its answer will find no panel and change nothing.
    if (_logout) {
        _logout->closeWait();
        _logout->restoreMusic();
        _logout.reset();
        AccountCommands::finishLogout(false);
    }
    // Expires the tokens handed out by whileShown() before the base takes the panel apart, so
    // callbacks still pending leave its members alone.
    _fShown.reset();
    SpriteJobInfo::dispose();
}
