#pragma once
#include <memory>
#include <string>

#include "data/NewGameBuild.h"
#include "view/dialog/DlgYesNo.h"

// The New Game+ stone's question: pay a large amount of every menu resource, have everything of
// the current new game plus built, and move on to the next one. Nothing is charged unless the
// stone is held, the next new game plus can start and every resource covers the price.
class DlgNewGameBuild : public DlgYesNo {
public:
    static std::shared_ptr<DlgNewGameBuild> show();
    DlgNewGameBuild() : DlgNewGameBuild(NewGameBuild::price()) {}
    // The price is fixed when the dialog opens; Yes charges exactly that.
    explicit DlgNewGameBuild(double cost);

    double cost() const { return _cost; }
    std::string typeName() const override { return "DlgNewGameBuild"; }

private:
    // Refused with the reason (no stone, a full window, the first resource short of the price),
    // or paid, built and moved on, with the home screen shown and the build's sounds muted.
    static void onYes(double cost);

    double _cost;
};
