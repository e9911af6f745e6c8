#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "view/dialog/Dlg.h"

class AssetBlock;
class Kmine;
namespace plat {
class Button;
class DisplayObject;
}

// Asks which kind a mine turns into. One tile per unlocked kind other than the one left out, in
// table order, each the kind's picture over its name, as a radio group whose last tile starts
// selected. "Choose" closes, then calls back
// with the selected kind; the close button only closes, so nothing is spent.
class DlgMineChoose : public Dlg {
public:
    using Callback = std::function<void(Kmine&)>;
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the mine set's own pictures (tests): the set, the kind's level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, PictureCallback)>;
    static inline PictureSource pictureSource;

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
    // Puts the kind's picture, when it comes, into the box of dxBox by dyBox above the tile's name.
    void addPicture(const std::shared_ptr<plat::Button>& tile, const Kmine& kmine, double yBox, double dxBox, double dyBox);

    Callback _callback;
    std::vector<Kmine*> _rgkmine;
    std::vector<std::shared_ptr<plat::Button>> _tiles;
    int _iselected = -1;
    std::shared_ptr<plat::Button> _buttonChoose;
};
