#pragma once
#include "data/Kgame.h"
#include "special/DlgSettingsHallow.h"

// The base edition's settings dialog. Its controls come with the feature dialogs; until then
// opening it only counts, so the settings buttons of the panels have something to open.
class DlgSettings {
public:
    DlgSettings() { ++cOpened; }
    static inline int cOpened = 0;

    // Opens a new copy of the edition's own settings dialog, which shows itself.
    static void openFor(const Kgame& kgame) {
        if (kgame.settingsDialog() == Kgame::SettingsDialog::DlgSettings) DlgSettings();
        else DlgSettingsHallow();
    }
};
