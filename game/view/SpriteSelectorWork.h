#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class WorkerType;
namespace plat {
class TextField;
}

// One worker type's tile for a reward that levels it up: its name, the level it reaches, and its
// work, population and coin per second now beside those of the next level, the next ones
// emphasised. Its figures follow the type only when its owner calls drawBase.
class SpriteSelectorWork : public plat::Sprite {
public:
    SpriteSelectorWork(WorkerType& workertypeIn, double width);

    WorkerType& workertype;

    // Throws the content away and builds it again from the type's current figures.
    void drawBase();
    // The level the tile shows: the one the reward reaches.
    const std::shared_ptr<plat::TextField>& textfieldLevel() const { return _textfieldLevel; }
    const std::shared_ptr<plat::Sprite>& columnCurrent() const { return _columnCurrent; }
    const std::shared_ptr<plat::Sprite>& columnNext() const { return _columnNext; }
    std::string typeName() const override { return "SpriteSelectorWork"; }

private:
    std::shared_ptr<plat::Sprite> makeColumn(const std::string& stHeading, double work, double pop, double coin,
                                             bool fEmphasised) const;

    double _width;
    std::shared_ptr<plat::TextField> _textfieldLevel;
    std::shared_ptr<plat::Sprite> _columnCurrent;
    std::shared_ptr<plat::Sprite> _columnNext;
};
