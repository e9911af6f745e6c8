#pragma once
#include <functional>
#include <string>
#include <vector>

// A modal message with one "Okay" button, whose closing calls back. Until the game's dialog
// exists the device's alert carries it; what was shown is kept, in order, to be read back.
class DlgOkay {
public:
    static void show(std::string message, std::function<void()> onClose = {});
    static const std::vector<std::string>& rgshown();
    static void clearForTests();
};
