#pragma once
#include <functional>
#include <string>

// The device's own alert dialogs, for the moments the game's own dialogs can't be used: before
// their pictures load at start-up, and for fatal errors.
class CoreMobileH {
public:
    using Action = std::function<void()>;

    static bool fSupported();
    static void init() {}

    static void showAlert(const std::string& title, const std::string& message, Action callback = {});
    static void showPopup(const std::string& title, const std::string& text, Action callback = {});
    static void showYesNo(const std::string& title, const std::string& message, Action yes, Action no,
                          const std::string& yesLabel = "Yes", const std::string& noLabel = "No");
};
