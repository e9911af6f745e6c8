#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

class AttrCRes;
class Building;

namespace plat {
class TextField;
}

// The panel over a building under construction: its name and, per cost of the level, what the
// player holds and what has been paid of what is required, in columns of five rows, right-aligned
// below the name. The rows follow the resources and the building while the panel is shown.
class SpriteJobInfoBuild : public SpriteJobInfo {
public:
    SpriteJobInfoBuild(Building* building, double dyBottom);
    // The row of each cost, in the level's order.
    std::vector<std::string> rowTexts() const;
    // Where each row stands in the panel, in the level's order.
    std::vector<std::pair<double, double>> rowPositions() const;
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

    Building* _building;
    std::vector<Row> _rgrow;
    std::vector<plat::ScopedListener> _rgsub;
};
