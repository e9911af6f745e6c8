#pragma once
#include <memory>
#include <string>

#include "view/jobinfo/SpriteJobInfo.h"

class Mine;
class SpriteFillbar;
class TextFieldVH;

namespace plat {
class TextField;
}  // namespace plat

// The panel over a found mine: its kind, what is left in it on a bar of the mined resource's
// colour, and the player's stock of that resource. It follows the mine while it is shown: each
// harvest moves the bar, and a Mine stone that switches the kind changes the name, the colour and
// the resource, never the count.
class SpriteJobInfoMine : public SpriteJobInfo {
public:
    SpriteJobInfoMine(std::shared_ptr<ScreenContext> context, Mine& mine, double dyBottom);

    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelValue() const { return _labelValue; }
    const std::shared_ptr<SpriteFillbar>& bar() const { return _bar; }
    const std::shared_ptr<TextFieldVH>& labelResource() const { return _labelResource; }
    std::string typeName() const override { return "SpriteJobInfoMine"; }

private:
    void buildLabelResource();
    void onChange();
    void onKmineChange();

    Mine& _mine;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelValue;
    std::shared_ptr<SpriteFillbar> _bar;
    std::shared_ptr<TextFieldVH> _labelResource;
};
