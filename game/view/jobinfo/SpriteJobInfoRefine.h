#pragma once
#include <memory>
#include <string>

#include "view/jobinfo/SpriteJobInfo.h"

class Building;
class Kresource;
class TextFieldVH;

namespace plat {
class Button;
class TextField;
}  // namespace plat

// The panel over a finished refinery: its source plus the player's fuel give its product, each
// line with what the player holds. The fuel switch (once Oil has been found) changes the fuel of
// every refinery and builds the panel again. Over the Brickworks a ratio box tells how much clay
// makes how much of the product, and "Change" lets the player pick another mined resource to make,
// which shows the building's scene anew.
class SpriteJobInfoRefine : public SpriteJobInfo {
public:
    SpriteJobInfoRefine(std::shared_ptr<ScreenContext> context, Building& building, double dyBottom);

    const std::shared_ptr<TextFieldVH>& lineSource() const { return _lineSource; }
    const std::shared_ptr<TextFieldVH>& lineFuel() const { return _lineFuel; }
    // None for a refinery with nothing to make.
    const std::shared_ptr<TextFieldVH>& lineOutput() const { return _lineOutput; }
    const std::shared_ptr<plat::Button>& buttonSwitch() const { return _buttonSwitch; }
    // The Brickworks only.
    const std::shared_ptr<plat::Sprite>& spriteRatio() const { return _spriteRatio; }
    const std::shared_ptr<plat::TextField>& labelRatio() const { return _labelRatio; }
    const std::shared_ptr<plat::Button>& buttonChange() const { return _buttonChange; }
    // What a tap on the ratio box says.
    std::string stRatio() const;
    std::string typeName() const override { return "SpriteJobInfoRefine"; }

private:
    // From nothing: run again after every fuel switch.
    void build();
    void buildSwitch();
    void buildRatio();
    // The lines' widths follow the amounts they show.
    void layout();
    std::shared_ptr<TextFieldVH> addLine(Kresource& kresource, bool fNamed, double y);
    // The counts of the ratio box: units of source to units of product.
    std::pair<double, double> counts() const;

    Building& _building;
    std::shared_ptr<TextFieldVH> _lineSource, _lineFuel, _lineOutput;
    std::shared_ptr<plat::DisplayObject> _arrow;
    std::shared_ptr<plat::Button> _buttonSwitch;
    std::shared_ptr<plat::Sprite> _spriteRatio;
    std::shared_ptr<plat::TextField> _labelRatio;
    std::shared_ptr<plat::Button> _buttonChange;
};
