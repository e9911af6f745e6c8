#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "view/dialog/Dlg.h"

class Kmine;
namespace plat {
class Button;
}

// Asks which kind a mine turns into. One tile per unlocked kind other than the one left out, in
// table order, as a radio group whose last tile starts selected. "Choose" closes, then calls back
// with the selected kind; the close button only closes, so nothing is spent.
class DlgMineChoose : public Dlg {
public:
    using Callback = std::function<void(Kmine&)>;

    // Builds the dialog and shows it modally.
    static std::shared_ptr<DlgMineChoose> show(const Kmine& kmineExcluded, Callback callback);
    DlgMineChoose(const Kmine& kmineExcluded, Callback callback);

    const std::vector<Kmine*>& rgkmine() const { return _rgkmine; }
    const std::vector<std::shared_ptr<plat::Button>>& tiles() const { return _tiles; }
    Kmine* kmineSelected() const { return _iselected < 0 ? nullptr : _rgkmine[_iselected]; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    std::string typeName() const override { return "DlgMineChoose"; }

    static constexpr int cTilesPerRow = 3;
    // An unselected tile is dimmed to this.
    static constexpr double alphaUnselected = 0.5;

private:
    void select(int index);

    Callback _callback;
    std::vector<Kmine*> _rgkmine;
    std::vector<std::shared_ptr<plat::Button>> _tiles;
    int _iselected = -1;
    std::shared_ptr<plat::Button> _buttonChoose;
};
