#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class Kgame;

// "Play these Other Fun Games I made!": a row for every other edition, in table order, with its
// description; a row whose edition has a store page here opens it and closes the dialog, one
// without reads "COMING SOON!" and does nothing. 2.5 s after opening, the hub hears
// "other_games", whether the dialog is still open or not.
class DlgOtherGames : public Dlg {
public:
    static constexpr double secondsOtherGames = 2.5;
    static constexpr const char* stComingSoon = "COMING SOON!";

    static std::shared_ptr<DlgOtherGames> show();
    DlgOtherGames();
    std::string typeName() const override { return "DlgOtherGames"; }
};
