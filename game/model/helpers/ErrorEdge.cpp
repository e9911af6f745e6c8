/*
 * Shows an escaped error to the player as a message, guarded by one flag that stays set from the
 * moment before the dialog opens until its close callback runs.
 */
#include "helpers/ErrorEdge.h"

#include "app/AppConfig.h"
#include "helpers/PlayerNotices.h"

namespace {

bool& fShowing() {
    static bool f = false;
    return f;
}

}  // namespace

std::string ErrorEdge::text(const std::string& what) {
    return "Something went wrong: " + what + ". The game goes on; if this happens again, contact " +
           AppConfig::current().supportAddress + " so I can fix this.";
}

void ErrorEdge::report(const std::string& what) {
    if (fShowing()) return;
    // Set before the call, so an error reported while the dialog is being built is dropped instead
    // of opening another.
    fShowing() = true;
    try {
        PlayerNotices::get().message(text(what), [] { fShowing() = false; });
    } catch (...) {
        // The dialog itself could not be shown; the next error may try again.
        fShowing() = false;
    }
}

void ErrorEdge::resetForTests() { fShowing() = false; }
