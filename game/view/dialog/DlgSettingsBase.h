#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class CheckBox;
}

// The blocks every edition's settings dialog is made of: check boxes bound to a setting, the
// music and sound mute controls and the manual server save. The dialog holds no state of its own:
// each control writes its setting the moment it changes. A subclass adds its blocks, then shows
// the dialog.
class DlgSettingsBase : public Dlg {
public:
    // How long the manual save waits for the server before telling the player it may have failed.
    static constexpr int secondsServerSaveWatchdog = 15;

    std::string typeName() const override { return "DlgSettings"; }
    const std::shared_ptr<plat::Sprite>& muteMusic() const { return buttonMuteMusic; }
    const std::shared_ptr<plat::Sprite>& muteSound() const { return buttonMuteSound; }

protected:
    DlgSettingsBase();

    // A check box at the left margin, already added; the caller sets its height. Each change
    // calls functionSelect with the new state, then clicks.
    std::shared_ptr<plat::CheckBox> makeCheck(const std::string& st, std::function<void(bool)> functionSelect,
                                              bool fSelected);
    // The music and the sound control side by side at dy.
    void addSoundSettings(double dy);
    // "Server Save" below everything so far, for a player with an account only.
    void addServerSave();

    std::shared_ptr<plat::Sprite> buttonMuteMusic;
    std::shared_ptr<plat::Sprite> buttonMuteSound;
};
