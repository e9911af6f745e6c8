#pragma once
// The chooser between the two ways of resetting the game. Its choices come with the reset
// dialogs; until then opening it shows nothing.
class DlgPrePreReset {
public:
    static void open(bool /*fClose*/ = true) {}
};
