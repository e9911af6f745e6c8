#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierTime;

namespace plat {
class Image;
class Sprite;
class TextField;
class Texture;
}  // namespace plat

// The full moon's gauge on a fight screen, in a layer of its own that takes no touches: the empty
// moon at the left, the full moon rising over it from the bottom as the next full moon comes near
// (whole while one lasts), and over them the bonus and its countdown, refreshed at every tick of
// the shared one-second timer and at once when an upgrade changes the full moon.
class ClickModifierTimeView : public ClickModifierView {
public:
    static constexpr double scaleMoon = 0.75;
    static constexpr double alphaEmpty = 0.7;
    static constexpr double xMoon = 24;
    static constexpr double yMoon = 640;
    static constexpr double sizeLabel = 64;
    static constexpr double shareLabelWidth = 0.85;

    static constexpr const char* stLineWait = "Damned Moons, we'll have to wait for the next Full one.";
    static constexpr const char* stLineUnless = "Unless...";

    // The mascot offers the Moon Generator, the event's second store item, as a full moon ends.
    static void offerMoonGenerator();

    ClickModifierTimeView(ClickModifierTime& clickmod, const ClickModifierScene& scene);
    ~ClickModifierTimeView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _subTimer.isActive(); }

    // The label's text for the modifier's figures now.
    static std::string stLabel(const ClickModifierTime& clickmod);
    const std::shared_ptr<plat::Sprite>& layer() const { return _layer; }
    const std::shared_ptr<plat::Image>& moonFull() const { return _moonFull; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }

private:
    void refresh();

    ClickModifierTime& _clickmod;
    ClickModifierScene _scene;
    std::shared_ptr<plat::Texture> _texture;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<plat::Image> _moonEmpty;
    std::shared_ptr<plat::Image> _moonFull;
    std::shared_ptr<plat::TextField> _label;
    plat::ScopedListener _subTimer;
    plat::ScopedListener _subChange;
};
