#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgYesNo.h"

// Asks a guest to register the save, at a moment the player is pleased with the game. "Yes" opens
// the device's registration; its result is the account flow's business, not this question's.
class DlgRegisterUpsell {
public:
    // stPrepend starts the sentence, e.g. "Now that you're a high level".
    static std::shared_ptr<DlgYesNo> show(const std::string& stPrepend);
    // Only a guest on a platform with e-mail accounts is asked.
    static bool fShouldAsk();
};
