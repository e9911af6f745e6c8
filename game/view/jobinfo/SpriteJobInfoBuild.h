#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "view/jobinfo/SpriteJobInfo.h"

class AssetBlock;
class AttrCRes;
class AttrCStones;
class Building;

namespace plat {
class Button;
class DisplayObject;
class DisplayObjectContainer;
class Quad;
class TextField;
}

// The panel over a building under construction: its name and, per cost of the level, the
// resource's icon, what the player holds, an arrow and a bar of what has been paid of what is
// required, in columns of five rows, right-aligned below the name, with the accepted stones and a
// gold bar of the stones paid in under them when the level takes stones. The rows follow the
// resources and the building while the panel is shown. A ship's upgrade can be called off for a
// refund of what it was paid.
class SpriteJobInfoBuild : public SpriteJobInfo {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the stone set's own pictures (tests): the set, the picture's index, where it goes.
    using PictureSource = std::function<void(AssetBlock&, int index, PictureCallback)>;
    static inline PictureSource pictureSource;

    SpriteJobInfoBuild(std::shared_ptr<ScreenContext> context, Building* building, double dyBottom);
    // The row of each cost, in the level's order: held, the arrow, paid / required.
    std::vector<std::string> rowTexts() const;
    // Where each row stands in the panel, in the level's order.
    std::vector<std::pair<double, double>> rowPositions() const;
    // The share of each row's bar that is filled, in the level's order.
    std::vector<double> rowFractionsFilled() const;
    // The stones paid over those required, on their bar; none when the level takes no stones.
    const std::shared_ptr<plat::TextField>& stoneLabel() const { return _barStones.label; }
    double stoneFractionFilled() const { return _barStones.fractionFilled(); }
    const std::shared_ptr<plat::Sprite>& block() const { return _block; }
    // Only for the upgrade of a ship that already sails.
    const std::shared_ptr<plat::Button>& buttonCancel() const { return _buttonCancel; }
    // The panel stops following its models when it goes.
    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfoBuild"; }

    static constexpr int cRowsPerColumn = 5;

    static constexpr plat::Color colorBarBack = 0x3B2F24;
    static constexpr plat::Color colorBarResource = 0x4E9A3A;
    static constexpr plat::Color colorBarStone = 0xD4A017;

private:
    // What is paid over what is required: a filled share over a dark track, labelled with both.
    struct Bar {
        std::shared_ptr<plat::Quad> fill;
        std::shared_ptr<plat::TextField> label;
        double dxWidth = 0;
        // Lays the bar into the parent at the point.
        void build(plat::DisplayObjectContainer& parent, double x, double y, double dx, double dy, plat::Color color);
        void set(double paid, double required);
        double fractionFilled() const;
    };
    struct Row {
        AttrCRes* attrc;
        std::shared_ptr<plat::Sprite> sprite;
        std::shared_ptr<plat::TextField> labelHeld;
        Bar bar;
    };
    void buildRow(AttrCRes& attrc, std::size_t i);
    void update();
    void buildStoneRow(double y);
    void buildButtonCancel();
    static void alignBlock(plat::Sprite& block);

    Building* _building;
    std::vector<Row> _rgrow;
    std::shared_ptr<plat::Sprite> _block;
    AttrCStones* _attrcStones = nullptr;
    Bar _barStones;
    std::shared_ptr<plat::Button> _buttonCancel;
    std::vector<plat::ScopedListener> _rgsub;
};
