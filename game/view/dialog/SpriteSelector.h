#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

class AttrB;
namespace plat {
class CheckBox;
class DisplayObject;
class TextField;
class ToggleGroup;
}  // namespace plat

// One choice of a row of choices: a square tile with a caption and usually an icon. In a group
// the tile is a radio and the dialog reads the pick from the group: the selected radio's name.
// Without a group the tile only shows; callers dim or disable it where that matters.
class SpriteSelector : public plat::Sprite {
public:
    using PlaceIcon = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Hands the icon to the tile once it has it, for pictures that load later.
    using FunctionDob = std::function<void(PlaceIcon)>;
    struct Options {
        // The icon stands on the caption instead of being centred in the tile.
        bool fAlignDobBottom = false;
        // A caption in any colour but black gets a dark outline.
        plat::Color colorText = 0x000000;
        // Instead of an icon given at once.
        FunctionDob functionDob;
        // The caption alone, even when an icon is offered.
        bool fNoDob = false;
        // Yellow instead of grey while not selected.
        bool fYellowBack = false;
    };

    SpriteSelector(std::shared_ptr<plat::DisplayObject> dobIcon, const std::string& st,
                   plat::ToggleGroup* togglegroup, const std::string& name, Options options);
    // A benefit's tile: its descriptor in white and its icon, which may load later.
    static std::shared_ptr<SpriteSelector> ofAttrB(const AttrB& attrb, plat::ToggleGroup* togglegroup,
                                                   const std::string& name, bool fNoDob = false,
                                                   bool fYellowBack = false);

    const std::shared_ptr<plat::CheckBox>& radio() const { return _radio; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    // Null until placed, and for a caption alone.
    const std::shared_ptr<plat::DisplayObject>& icon() const { return _icon; }
    double dxTile() const { return _dxTile; }
    double dyTile() const { return _dyTile; }
    std::string typeName() const override { return "SpriteSelector"; }

private:
    void placeIcon(std::shared_ptr<plat::DisplayObject> dob);

    std::shared_ptr<plat::CheckBox> _radio;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::DisplayObject> _icon;
    bool _fAlignDobBottom;
    double _dxTile = 0;
    double _dyTile = 0;
    // Lets an icon that arrives after the tile has gone find nothing to place into.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
