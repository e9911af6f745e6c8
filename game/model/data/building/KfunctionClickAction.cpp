#include "data/building/KfunctionClickAction.h"

#include "app/LangH.h"
#include "helpers/AutoClicker.h"

namespace {

// The auto clicker never changes the music: only the player's own taps switch it.
std::function<void()> switchWithin(std::vector<int> tracks) {
    return [tracks = std::move(tracks)] {
        if (AutoClicker::fClickFrame) return;
        if (KfunctionClickAction::hooks().switchMusic) KfunctionClickAction::hooks().switchMusic(tracks);
    };
}

}  // namespace

KfunctionClickAction KfunctionClickAction::MusicAction(switchWithin({1, 3}), "attrb.music");
KfunctionClickAction KfunctionClickAction::MusicActionAdvanced(switchWithin({1, 2, 4}), "attrb.music.advanced");

std::string KfunctionClickAction::stdesc() const { return LS(_keyDesc); }
