#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/jobinfo/SpriteJobInfo.h"

class Building;
class BuildPhaseRefinery;
class TextFieldVH;

// The panel over a building whose level is a recipe: its inputs joined by "+", an arrow and what
// they give, each line with what the player holds of it. The recipe's amounts are the scene's
// business; the block never grows taller than a fifth of the stage.
class SpriteJobInfoRefineNew : public SpriteJobInfo {
public:
    SpriteJobInfoRefineNew(std::shared_ptr<ScreenContext> context, Building& building, BuildPhaseRefinery& buildphase,
                           double dyBottom);

    const std::shared_ptr<plat::Sprite>& block() const { return _block; }
    const std::vector<std::shared_ptr<TextFieldVH>>& linesFrom() const { return _rglineFrom; }
    const std::vector<std::shared_ptr<TextFieldVH>>& linesTo() const { return _rglineTo; }
    // The "+" between two inputs.
    int cPlus() const { return _cPlus; }
    std::string typeName() const override { return "SpriteJobInfoRefineNew"; }

protected:
    BuildPhaseRefinery& _buildphase;
    Building& _building;

private:
    // Never taller than a fifth of the stage, never stretched, centred.
    void fitBlock();

    std::shared_ptr<plat::Sprite> _block;
    std::vector<std::shared_ptr<TextFieldVH>> _rglineFrom;
    std::vector<std::shared_ptr<TextFieldVH>> _rglineTo;
    int _cPlus = 0;
};
