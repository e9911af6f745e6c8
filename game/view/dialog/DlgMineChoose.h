#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/Dlg.h"

class AssetBlock;
class Kmine;
class SpriteSelector;
namespace plat {
class Button;
class DisplayObject;
}

// Asks which kind a mine turns into. One tile per unlocked kind other than the one left out, in
// table order, each the kind's picture over its name, as a radio group whose last tile starts
// selected. "Choose" closes, then calls back with the selected kind; the close button only closes,
// so nothing is spent.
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
    const std::vector<std::shared_ptr<SpriteSelector>>& tiles() const { return _tiles; }
    // The kind the group's selected tile is named after.
    Kmine* kmineSelected() const;
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    std::string typeName() const override { return "DlgMineChoose"; }

private:
    static void loadPicture(const Kmine& kmine, PictureCallback callback);

    Callback _callback;
    std::vector<Kmine*> _rgkmine;
    plat::ToggleGroup _group;
    std::vector<std::shared_ptr<SpriteSelector>> _tiles;
    plat::ScopedListener _subGroup;
    std::shared_ptr<plat::Button> _buttonChoose;
};
