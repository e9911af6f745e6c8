#pragma once
#include <optional>

#include "helpers/Tutorial.h"
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Cheevo;

namespace plat {
class Button;
class Image;
}  // namespace plat

// One achievement as a card: its name, its task, its progress or a Collect button, and its
// rewards. It redraws itself when the achievement completes, so the Collect button comes up in
// place, and brings its progress up to date each time it enters the display tree.
class SpriteCheevo : public plat::Sprite {
public:
    // Collect asks the host to collect the achievement (the host calls the model and shows the
    // result); touch is called when a card with nothing to collect is touched. Either may be empty.
    SpriteCheevo(Cheevo& cheevo, std::function<void(SpriteCheevo&, Cheevo&)> functionCollect,
                 std::function<void()> functionOnTouch = {});

    static double width();
    static double height();

    Cheevo& cheevo() const { return _cheevo; }
    void hideBg();
    const std::shared_ptr<plat::Button>& buttonCollect() const { return _buttonCollect; }
    // While set, the card takes only the taps on its Collect button; the rest fall through to
    // what lies beneath.
    void setFButtonOnly(bool fButtonOnly) { _fButtonOnly = fButtonOnly; }
    plat::DisplayObject* hitTest(plat::Point local) override;
    std::string typeName() const override { return "SpriteCheevo"; }

private:
    void buildSprite();
    std::optional<TutStep> tutstepCollect() const;

    Cheevo& _cheevo;
    std::function<void(SpriteCheevo&, Cheevo&)> _functionCollect;
    std::function<void()> _functionOnTouch;
    std::shared_ptr<plat::Sprite> _sprite;
    std::shared_ptr<plat::Image> _imageBg;
    std::shared_ptr<plat::DisplayObject> _labelInfo;
    std::shared_ptr<plat::Button> _buttonCollect;
    bool _fBgHidden = false;
    bool _fButtonOnly = false;
    plat::ScopedListener _listenComplete;
    plat::ScopedListener _listenAdded;
    plat::ScopedListener _listenTouch;
    plat::ScopedListener _listenCollect;
};
