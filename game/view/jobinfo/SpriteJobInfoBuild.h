#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

class AssetBlock;
class AttrCRes;
class AttrCStones;
class Building;

namespace plat {
class Button;
class DisplayObject;
class TextField;
}

// The panel over a building under construction: its name and, per cost of the level, what the
// player holds and what has been paid of what is required, in columns of five rows, right-aligned
// below the name, with the stones paid in under them when the level takes stones. The rows follow
// the resources and the building while the panel is shown. A ship's upgrade can be called off for
// a refund of what it was paid.
class SpriteJobInfoBuild : public SpriteJobInfo {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the stone set's own pictures (tests): the set, the picture's index, where it goes.
    using PictureSource = std::function<void(AssetBlock&, int index, PictureCallback)>;
    static inline PictureSource pictureSource;

    SpriteJobInfoBuild(Building* building, double dyBottom);
    // The row of each cost, in the level's order.
    std::vector<std::string> rowTexts() const;
    // Where each row stands in the panel, in the level's order.
    std::vector<std::pair<double, double>> rowPositions() const;
    // The stones paid over those required; none when the level takes no stones.
    const std::shared_ptr<plat::TextField>& stoneLabel() const { return _labelStones; }
    const std::shared_ptr<plat::Sprite>& block() const { return _block; }
    // Only for the upgrade of a ship that already sails.
    const std::shared_ptr<plat::Button>& buttonCancel() const { return _buttonCancel; }
    // The panel stops following its models when it goes.
    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfoBuild"; }

    static constexpr int cRowsPerColumn = 5;

private:
    struct Row {
        AttrCRes* attrc;
        std::shared_ptr<plat::TextField> label;
    };
    void update();
    void buildStoneRow(double y);
    void buildButtonCancel();
    static void alignBlock(plat::Sprite& block);

    Building* _building;
    std::vector<Row> _rgrow;
    std::shared_ptr<plat::Sprite> _block;
    AttrCStones* _attrcStones = nullptr;
    std::shared_ptr<plat::TextField> _labelStones;
    std::shared_ptr<plat::Button> _buttonCancel;
    std::vector<plat::ScopedListener> _rgsub;
};
