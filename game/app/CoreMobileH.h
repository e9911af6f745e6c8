#pragma once
#include <functional>
#include <string>

// The device's own alert dialogs, for the moments the game's own dialogs can't be used: before
// their pictures load at start-up, for fatal errors, and for typing: the e-mail login, account
// creation, the leaderboard name and gem codes. Every operation returns at once; answers arrive
// through the callbacks. Without the dialog service nothing shows and nothing is called.
//
// Most dialogs pause the running power stone while they are open. A password goes from its
// field to the request that needs it and is erased from memory once that request has it.
class CoreMobileH {
public:
    using Action = std::function<void()>;
    using TextCallback = std::function<void(const std::string& text)>;
    using EmailCallback = std::function<void(const std::string& email)>;

    // What the flows need of the game-server client, the player and the gem codes.
    struct Links {
        std::function<void(const std::string& email, std::function<void(bool fNeeds)>)> fNeedsPassword;
        std::function<void(const std::string& email, const std::string& password, EmailCallback)> loginWithPassword;
        std::function<void(const std::string& email, const std::string& password, EmailCallback)> submitEmailRegister;
        std::function<bool()> fGuest;
        std::function<void(const std::string& username)> setLeaderboardName;
        std::function<void(const std::string& code)> submitCode;
        Action pausePowerStone;
        Action resumePowerStone;
    };
    // The links of the running game: the game-server client, the player's power stone and
    // leaderboard identity, and the gem codes.
    static Links defaultLinks();
    // The links in use; the running game's unless set otherwise.
    static Links& links();
    static void setLinks(Links links);

    static bool fSupported();
    static void init() {}

    static constexpr const char* stShortPassword = "Password must be at least six characters";
    static constexpr const char* stNoMatch = "Your passwords do not match";

    static void showAlert(const std::string& title, const std::string& message, Action callback = {});
    static void showPopup(const std::string& title, const std::string& text, Action callback = {});
    static void showYesNo(const std::string& title, const std::string& message, Action yes, Action no,
                          const std::string& yesLabel = "Yes", const std::string& noLabel = "No");
    // The typed text goes to callback: as typed when secure, else lower-cased.
    static void showInputScreen(const std::string& title, const std::string& message, const std::string& placeholder,
                                TextCallback callback, const std::string& acceptLabel = "Okay", bool fSecure = false);
    // The leaderboard name: callback once a name was taken, onNoName when the prompt closed
    // without one (cancelled, or nothing a name could be made of) or cannot open.
    static void showDisplayNameScreen(Action callback, Action onNoName = {});
    static void showCouponScreen();
    // The e-mail login; callback gets the account's e-mail once the login and its save load
    // have succeeded.
    static void showLoadScreen(EmailCallback callback);
    static void showRegisterScreen(EmailCallback callback = {});
    static void showErrorScreen(EmailCallback registerCallback);

private:
    static void showNewPassword(const std::string& email, EmailCallback callback);
    static void pause();
    static void resume();
};
