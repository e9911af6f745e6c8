/*
 * Builds the base edition's settings from top to bottom in the constructor, with one running
 * height that each block moves on. The check boxes write straight into the shared Settings object,
 * so there is nothing to apply or undo on closing. The blocks placed at the end measure the
 * dialog's height instead of using the running one, which makes the order of the calls part of the
 * layout.
 */
#include "view/dialog/DlgSettings.h"

#include "app/CoreMobileH.h"
#include "app/FlurryH.h"
#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/Settings.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgSettingsHallow.h"
#include "view/dialog/DlgPrePreReset.h"

namespace {

double s() { return AssetScale::scale(); }

// A notification the player may turn off, and its name for the analytics (none: not reported).
struct NotifyRow {
    // Language key of the check box's label.
    const char* key;
    // Pointer to the member that the check box reads and writes, so one loop serves all the rows.
    bool Settings::*field;
    const char* stTrack;
};

}  // namespace

std::shared_ptr<DlgSettings> DlgSettings::show() {
    auto dlg = std::make_shared<DlgSettings>();
    dlg->showModal();
    return dlg;
}

// Any kind other than Base gets the event editions' dialog.
void DlgSettings::openFor(const Kgame& kgame) {
    if (kgame.settingsKind() == Kgame::SettingsKind::Base) show();
    else DlgSettingsHallow::show();
}

DlgSettings::DlgSettings() {
    // When the base dialog was not built nothing is added, and both button accessors return null.
    if (!fBuilt()) return;
    double y = dyHeightTextField;
    // Puts a control at the running height and moves that height below it. From y = 100, a control
    // 70 high with a gap of 20 at a scale of 2 leaves y at 100 + 70 + 10 = 180.
    auto place = [&y](const std::shared_ptr<plat::DisplayObject>& dob, double dyGap = 20) {
        dob->setY(y);
        y += dob->height() + dyGap / s();
    };

    Settings& settings = Settings::inst();
    // Only a device schedules notifications.
    if (PlatHelper::fMobile() || DebugMode::fEnabled) {
        // Static because the check boxes' callbacks keep a reference to their row and run long
        // after the constructor has returned.
        static const NotifyRow rows[] = {
            {"settings.notify_coin", &Settings::fNotifyCoin, "NotifyCoin"},
            {"settings.notify_ships", &Settings::fNotifyShips, "NotifyShips"},
            {"settings.notify_gift", &Settings::fNotifyGift, "NotifyGift"},
            {"settings.notify_flash", &Settings::fNotifyFlash, nullptr},
        };
        for (const NotifyRow& row : rows) {
            // The flash row is left out where fUnderground() holds; the other three stay.
            if (row.field == &Settings::fNotifyFlash && PlatHelper::fUnderground()) continue;
            place(makeCheck(LS(row.key),
                            [&row](bool fOn) {
                                Settings::inst().*row.field = fOn;
                                if (row.stTrack) FlurryH::trackSetting(row.stTrack, fOn);
                            },
                            settings.*row.field));
        }
    }
    place(makeCheck(LS("settings.auto_clicker"), [](bool fOn) { Settings::inst().fAutoClicker = fOn; },
                    settings.fAutoClicker));
    // The bars show their figures in the chosen style at once, not at their next change.
    place(makeCheck(LS("settings.old_numbers"),
                    [](bool fOld) {
                        Settings::inst().setOldNumbers(fOld);
                        KgenStat::Population.events().dispatchEventWith(plat::events::kChange);
                        KresourceRefined::Coin.raiseChange();
                    },
                    settings.fOldNumbers()),
          40);

    // addSoundSettings() does not move y itself, so the next line does, by the height of the music
    // control it has just created. Swapping the two lines would read a null button.
    addSoundSettings(y);
    y += buttonMuteMusic->height() + 40 / s();

    _buttonReset = DisplayH::makeButton(LS("settings.reset"));
    _buttonReset->setPosition(dx(), y);
    _buttonReset->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        DlgPrePreReset::open(true);
        close();
    });
    addChild(_buttonReset);
    auto note = DisplayH::makeTextFieldSmall(LS("settings.reset.note"), 45 / s(), Kfont::KoriganBold);
    // Centres the note on the button's height: a note 60 high beside a button 100 high starts 20
    // lower.
    note->setPosition(_buttonReset->x() + _buttonReset->width() + 20 / s(),
                      y + (_buttonReset->height() - note->height()) / 2);
    addChild(note);
    y += _buttonReset->height() + 30 / s();

    _buttonGemCode = DisplayH::makeButton(LS("settings.gem_code"), 1, 0, 0, 0.9);
    _buttonGemCode->setPosition(dx(), y);
    _buttonGemCode->addEventListener(plat::events::kTriggered, [](plat::Event&) { CoreMobileH::showCouponScreen(); });
    addChild(_buttonGemCode);

    // Placed by the height reached so far, so it has to come after the gem code button.
    addServerSave();

    if constexpr (PlatHelper::fMS) {
        auto privacy = DisplayH::makeButton(LS("settings.privacy"), 1.5);
        privacy->addEventListener(plat::events::kTriggered,
                                  [](plat::Event&) { VersionH::openUrl(Settings::stS3Url() + "xml/privacy.txt"); });
        // Measured anew here, so the button lands below the server save when there is one and
        // takes its place for a guest.
        addDob(privacy, 20, -1, static_cast<int>(getHeightTrue() - 40 / s()));
    }

    updateHeight();
}
