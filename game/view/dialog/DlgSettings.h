#pragma once
#include <memory>

#include "view/dialog/DlgSettingsBase.h"

class Kgame;
namespace plat {
class Button;
}

// The base edition's settings: the notification, auto-clicker and number-style check boxes, the
// mute controls, Reset Game, the gem code and the manual server save.
class DlgSettings : public DlgSettingsBase {
public:
    // Builds the dialog and shows it.
    static std::shared_ptr<DlgSettings> show();
    // Opens the edition's own settings dialog, which shows itself.
    static void openFor(const Kgame& kgame);

    DlgSettings();

    const std::shared_ptr<plat::Button>& buttonReset() const { return _buttonReset; }
    const std::shared_ptr<plat::Button>& buttonGemCode() const { return _buttonGemCode; }

private:
    std::shared_ptr<plat::Button> _buttonReset;
    std::shared_ptr<plat::Button> _buttonGemCode;
};
