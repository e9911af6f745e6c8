#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/DlgYesNo.h"

class Kresource;

// The New Game+ stone's question: pay a large amount of every menu resource, have everything of
// the current new game plus built, and move on to the next one. Nothing is charged unless the
// stone is held, the next new game plus can start and every resource covers the price.
class DlgNewGameBuild : public DlgYesNo {
public:
    static std::shared_ptr<DlgNewGameBuild> show();
    DlgNewGameBuild() : DlgNewGameBuild(price()) {}
    // The price is fixed when the dialog opens; Yes charges exactly that.
    explicit DlgNewGameBuild(double cost);

    // What each charged resource pays at the current level: 10^8 × 2600^(level + 2 − divisor).
    // From level 86 that passes the largest number; it is held there, so the price shown
    // and compared stays a number rather than infinity.
    static double price();
    // The menu's resources without Inn Coins, in the order they are checked.
    static std::vector<Kresource*> rgkresourceCharged();

    double cost() const { return _cost; }
    std::string typeName() const override { return "DlgNewGameBuild"; }

private:
    // Refuses with the reason (no stone, a full window, the first resource short of the price),
    // or pays and moves on.
    static void onYes(double cost);

    double _cost;
};
