#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgSettingsBase.h"

// The settings of the event editions: in a stand-alone edition the automatic auto clicker, then
// the mute controls and, for a player with an account, the manual server save.
class DlgSettingsHallow : public DlgSettingsBase {
public:
    // Builds the dialog and shows it.
    static std::shared_ptr<DlgSettingsHallow> show();

    DlgSettingsHallow();

    std::string typeName() const override { return "DlgSettingsHallow"; }
};
