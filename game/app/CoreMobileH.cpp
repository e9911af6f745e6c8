/*
 * Runs the typed and yes-or-no conversations of the game through native dialogs, and passes their
 * answers to the account client, the player and the gem codes. Those three are reached only
 * through links(), a replaceable set of functions, so the dialog code itself stays the same when
 * they are swapped. A dialog's answer handler usually resumes the power stone first, then acts on
 * the button number, and erases the typed texts last where a password may be among them. The login
 * is a chain: e-mail, a question to the client, then one of two password dialogs.
 */
#include "app/CoreMobileH.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/Account.h"
#include "data/Player.h"
#include "data/leaderboard/LeaderInfo.h"
#include "app/LangH.h"
#include "helpers/CouponH.h"
#include "view/dialog/DlgDob.h"
#include "view/helpers/DisplayH.h"
#include "helpers/FloxH.h"
#include "platform/dialogs/NativeDialogs.h"
#include "platform/ui/TextInput.h"

namespace {

constexpr std::size_t kcharPasswordMin = 6;

// Works byte by byte; the cast matters because std::tolower is undefined for a negative char,
// which a byte above 127 can be.
std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is the
// bytes C3 A9 and counts once, so "ééé" has six bytes but three characters and is too short for a
// password.
std::size_t countCharacters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The dialog's field texts, made up to cfield with empty ones when it reported fewer.
std::vector<std::string>& fieldTexts(plat::NativeDialogResult& result, std::size_t cfield) {
    if (result.texts.size() < cfield) result.texts.resize(cfield);
    return result.texts;
}

// Overwrites the texts in place, so it must come after the last use of any reference into them.
void eraseAll(plat::NativeDialogResult& result) {
    for (std::string& text : result.texts) plat::eraseSecret(text);
}

}  // namespace

CoreMobileH::Links CoreMobileH::defaultLinks() {
    CoreMobileH::Links links;
    links.fNeedsPassword = [](const std::string& email, std::function<void(bool)> answer) {
        FloxH::fNeedsPassword(email, std::move(answer));
    };
    links.loginWithPassword = [](const std::string& email, const std::string& password, CoreMobileH::EmailCallback done) {
        FloxH::loginWithPassword(email, password, std::move(done));
    };
    links.submitEmailRegister = [](const std::string& email, const std::string& password,
                                   CoreMobileH::EmailCallback done) {
        FloxH::submitEmailRegister(email, password, std::move(done), true);
    };
    links.fGuest = [] { return Account::fGuest(); };
    links.setLeaderboardName = [](const std::string& username) {
        Player& player = Player::inst();
        // A player may have no leaderboard record yet; one is made to hold the name.
        if (!player.leaderinfo) player.leaderinfo = std::make_shared<LeaderInfo>();
        player.leaderinfo->username = username;
    };
    links.submitCode = [](const std::string& code) {
        // The answer can come after the wait dialog has gone, so only a weak reference is kept,
        // and close() is called only while the dialog still exists and is showing.
        std::weak_ptr<DlgDob> wait = DlgDob::makeWait(LS("home.please_wait"));
        CouponH::submitCode(code, [wait] {
            if (auto dlg = wait.lock(); dlg && dlg->fShowingModal()) dlg->close();
        });
    };
    links.pausePowerStone = [] { Player::inst().pausePowerStoneTimer(); };
    links.resumePowerStone = [] { Player::inst().unpausePowerStoneTimer(); };
    return links;
}

// The set is made on first use and shared by every flow. Each link is tested before it is called,
// so a replacement set may leave some empty, and the step is then skipped.
CoreMobileH::Links& CoreMobileH::links() {
    static Links current = defaultLinks();
    return current;
}

void CoreMobileH::setLinks(Links links) { CoreMobileH::links() = std::move(links); }

// The platform's dialogs stand in for the phone's on the desktop too: typing an e-mail or a gem
// code needs them on both.
bool CoreMobileH::fSupported() { return plat::NativeDialogs::available(); }

void CoreMobileH::pause() {
    if (links().pausePowerStone) links().pausePowerStone();
}

void CoreMobileH::resume() {
    if (links().resumePowerStone) links().resumePowerStone();
}

// Buttons are numbered from 1 in the order given. The power stone is left running, and a result
// other than OK calls nothing.
void CoreMobileH::showAlert(const std::string& title, const std::string& message, Action callback) {
    if (!fSupported()) return;
    plat::NativeDialogs::show({title, message, {}, {"OK"}}, [callback](const plat::NativeDialogResult& result) {
        if (result.button == 1 && callback) callback();
    });
}

void CoreMobileH::showPopup(const std::string& title, const std::string& text, Action callback) {
    if (!fSupported()) return;
    if (callback) pause();
    plat::NativeDialogs::show({title, text, {}, {"OK"}}, [callback](const plat::NativeDialogResult& result) {
        resume();
        if (result.button == 1 && callback) callback();
    });
}

void CoreMobileH::showYesNo(const std::string& title, const std::string& message, Action yes, Action no,
                            const std::string& yesLabel, const std::string& noLabel) {
    if (!fSupported()) return;
    pause();
    plat::NativeDialogs::show({title, message, {}, {yesLabel, noLabel}},
                              [yes, no](const plat::NativeDialogResult& result) {
                                  // Resumed before the answer is passed on, so that a callback
                                  // which opens another dialog can pause again without this resume
                                  // undoing it. A result that is neither button still resumes and
                                  // calls neither callback.
                                  resume();
                                  if (result.button == 1 && yes) yes();
                                  if (result.button == 2 && no) no();
                              });
}

// Resumes the power stone when answered but leaves pausing to the caller, as showLoadScreen does
// before its first dialog.
void CoreMobileH::showInputScreen(const std::string& title, const std::string& message, const std::string& placeholder,
                                  TextCallback callback, const std::string& acceptLabel, bool fSecure) {
    if (!fSupported()) return;
    plat::NativeDialogs::show({title, message, {{placeholder, fSecure}}, {acceptLabel, "Cancel"}},
                              [callback, fSecure](plat::NativeDialogResult result) {
                                  resume();
                                  if (result.button == 1 && callback) {
                                      // A reference into the result, which is erased below
                                      // whichever button was pressed; a callback must copy
                                      // whatever it needs later.
                                      const std::string& text = fieldTexts(result, 1)[0];
                                      if (fSecure) {
                                          callback(text);
                                      } else {
                                          callback(lowerCase(text));
                                      }
                                  }
                                  eraseAll(result);
                              });
}

void CoreMobileH::showDisplayNameScreen(Action callback, Action onNoName) {
    if (!fSupported()) {
        // Without dialogs no name can be taken, so the caller still hears back instead of waiting
        // for an answer that never comes.
        if (onNoName) onNoName();
        return;
    }
    pause();
    plat::NativeDialogs::show(
        {"Enter Name", "Enter the Name you'd like to show on the Leaderboard!  Choose Wisely!", {{"Name", false}},
         {"OK", "Cancel"}},
        [callback, onNoName](plat::NativeDialogResult result) {
            resume();
            // Cancelling and typing something no name can be made of both end as an empty name,
            // and so take the same way out.
            const auto name = result.button == 1 ? LeaderInfo::nameFromTyped(fieldTexts(result, 1)[0]) : std::nullopt;
            if (!name) {
                if (onNoName) onNoName();
                return;
            }
            // Stored before the callback runs, so the callback can already read the new name from
            // the player.
            if (links().setLeaderboardName) links().setLeaderboardName(*name);
            if (callback) callback();
        });
}

void CoreMobileH::showCouponScreen() {
    if (!fSupported()) return;
    pause();
    plat::NativeDialogs::show({"Enter Gem Code", "Input your Gem Code:", {{"Code", false}}, {"OK", "Cancel"}},
                              [](plat::NativeDialogResult result) {
                                  resume();
                                  // An empty field is passed on like any other text; the code is
                                  // not checked here.
                                  if (result.button == 1 && links().submitCode)
                                      links().submitCode(lowerCase(fieldTexts(result, 1)[0]));
                              });
}

void CoreMobileH::showLoadScreen(EmailCallback given) {
    if (!fSupported()) return;
    // The client calls back after every successful login, asked for or not.
    EmailCallback callback = [given](const std::string& email) {
        if (given) given(email);
    };
    pause();
    // The e-mail is not a secure field, so it arrives lower-cased, and the client is asked about
    // and logged in with that form. The password prompt below is secure and keeps its capitals.
    showInputScreen("Enter Email", "Input Email:", "Email", [callback](const std::string& email) {
        if (!links().fNeedsPassword) return;
        // The answer may come long after the dialog's texts are gone, so the e-mail and the
        // callback are captured by value.
        links().fNeedsPassword(email, [email, callback](bool fNeeds) {
            if (fNeeds) {
                showNewPassword(email, callback);
                return;
            }
            showInputScreen(
                "Password", "Enter your Password", "Password",
                [email, callback](const std::string& password) {
                    if (links().loginWithPassword) links().loginWithPassword(email, password, callback);
                },
                "Submit", true);
        });
    });
}

// Reached only from showLoadScreen, which has already checked that dialogs are available. The new
// password goes out through the same login request as an existing one.
void CoreMobileH::showNewPassword(const std::string& email, EmailCallback callback) {
    plat::NativeDialogs::show(
        {"Password", "Player Accounts now need a password.  Please enter a new password that you can remember!",
         {{"Password", true}, {"Verify Password", true}}, {"Submit", "Cancel"}},
        [email, callback](plat::NativeDialogResult result) {
            resume();
            if (result.button == 1) {
                const auto& texts = fieldTexts(result, 2);
                const std::string& password = texts[0];
                // Length is tested before the match: "abc" and "abd" bring only the short-password
                // alert. A refusal ends the flow, and the player has to start the login again.
                if (countCharacters(password) < kcharPasswordMin) {
                    showAlert("Error", stShortPassword);
                } else if (password != texts[1]) {
                    showAlert("Doesn't Match", stNoMatch);
                } else if (links().loginWithPassword) {
                    links().loginWithPassword(email, password, callback);
                }
            }
            // Done last, since password and texts refer to these strings, and done for a cancelled
            // or refused entry too.
            eraseAll(result);
        });
}

void CoreMobileH::showRegisterScreen(EmailCallback callback) {
    if (!fSupported()) return;
    pause();
    plat::NativeDialogs::show(
        {"Create Account", "Create a new Account. Your game can be accessed from anywhere!",
         {{"Email", false}, {"Password", true}, {"Verify Password", true}}, {"Submit", "Cancel"}},
        [callback](plat::NativeDialogResult result) {
            resume();
            if (result.button == 1) {
                const auto& texts = fieldTexts(result, 3);
                const std::string& email = texts[0];
                const std::string& password = texts[1];
                // The checks stop at the first failure, so one alert shows at a time: a bad e-mail
                // with a short password reports only the e-mail. Nothing is sent until all three
                // pass.
                if (!DisplayH::isValidEmail(email)) {
                    showAlert("Error", "Invalid Email");
                } else if (countCharacters(password) < kcharPasswordMin) {
                    showAlert("Error", stShortPassword);
                } else if (password != texts[2]) {
                    showAlert("Doesn't Match", stNoMatch);
                } else if (links().submitEmailRegister) {
                    try {
                        // The wrapper lets the callback be left out: the client can always call
                        // it, and an empty one is skipped here.
                        links().submitEmailRegister(email, password, [callback](const std::string& registered) {
                            if (callback) callback(registered);
                        });
                    } catch (const std::logic_error& e) {
                        // Only a guest registers; the client has logged the other account out.
                        showAlert("Error", e.what());
                    }
                }
            }
            // The exception is caught above, so a refused registration still gets here and its
            // passwords are erased.
            eraseAll(result);
        });
}

void CoreMobileH::showErrorScreen(EmailCallback registerCallback) {
    // Without an account client everybody is a guest.
    const bool fGuest = !links().fGuest || links().fGuest();
    std::string text =
        "We're sorry, but an error has occurred.  An email has been sent to the developer and this issue will be "
        "fixed soon.";
    if (fGuest) text += "  Since you are guest account, we'll try and register your save game so we can see what the problem is.";
    // Guests go on to registration after OK; others only read the text. The guest state is the one
    // found when the error was shown, so the offer matches the message even if the account changes
    // meanwhile.
    showPopup("Error", text, [fGuest, registerCallback] {
        if (fGuest) showRegisterScreen(registerCallback);
    });
}
