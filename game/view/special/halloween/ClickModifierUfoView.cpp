/*
 * Runs the UFO's herding game on a fight screen: it builds the pictures, feeds touches and time to
 * a UfoField and draws what the field answers. setup() clears an earlier run, builds the pieces
 * and the field, and only then starts the touch listener, the one-second timer and the frame
 * clock, since their callbacks use the field. A tick may bring a sheep, a press and its release
 * drive the hook, and a frame advances the field, drops the cashed sheep and ends in show().
 * Positions belong to the field; _rgsheepShown mirrors its sheep in the same order.
 */
#include "view/special/halloween/ClickModifierUfoView.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "helpers/SheepPen.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/Log.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"
#include "special/halloween/ClickModifierUfo.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/SpriteSheep.h"

namespace {

constexpr double sizeLabel = 56;

// Sizes in the constants are divided by this, so at a scale of 2 the label's 56 becomes 28.
double S() { return AssetScale::scale(); }

// The herding game's sheep picture, which ships with the application: read once for every field.
std::shared_ptr<plat::Texture> textureSheep() {
    // The static runs its loader on the first call only, and what it returns is kept: after a
    // failed load the placeholder stays for good, with no second try. The store is static too, so
    // it lives on with the texture it loaded.
    static const std::shared_ptr<plat::Texture> texture = [] {
        static AssetStore store;
        if (PictureLoader::queueFromDevice(store, "sheep_game/sheep.png", "sheep", AssetStore::Kind::Texture)) store.loadQueue({});
        std::shared_ptr<plat::Texture> loaded = store.getTexture("sheep");
        if (!loaded) plat::log("the Aliens' field has no picture of its sheep");
        return loaded ? loaded : PictureLoader::placeholderTexture();
    }();
    return texture;
}

// Gives a placeholder for a missing picture, so build() can read widths and heights without
// testing for null.
std::shared_ptr<plat::Texture> pictureOr(const AssetStore& store, const char* name) {
    auto texture = store.getTexture(name);
    return texture ? texture : PictureLoader::placeholderTexture();
}

}  // namespace

// Moves the field on once a frame while the view is set up.
class ClickModifierUfoView::FrameClock : public plat::Animatable {
public:
    // Held as a pointer rather than a reference so that stop() can clear it; from then on a frame
    // does nothing and isFinished() is true, even if the juggler still holds the clock.
    explicit FrameClock(ClickModifierUfoView& view) : _view(&view) {}
    void advanceTime(double seconds) override {
        if (_view) _view->onFrame(seconds);
    }
    bool isFinished() const override { return _view == nullptr; }
    void stop() { _view = nullptr; }

private:
    ClickModifierUfoView* _view;
};

ClickModifierUfoView::ClickModifierUfoView(ClickModifierUfo& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierUfoView::~ClickModifierUfoView() { destroy(); }

std::string ClickModifierUfoView::stLabel(double multiplier) { return Kfont::formatInteger(multiplier) + "x"; }

void ClickModifierUfoView::setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    // A second setup without a destroy between would otherwise leave the first layer, sheep and
    // listeners in place.
    destroy();
    _screen = &screen;
    build(screen, *touchArea);
    _subPress = plat::ScopedListener(*touchArea, plat::events::kTouch, [this, area = touchArea.get()](plat::Event& e) {
        if (static_cast<plat::TouchEvent&>(e).getTouch(*area, plat::TouchPhase::Began)) onPress();
    });
    _subTimer = TimerGlobalSeconds::addEventListener([this] { onTick(); });
    _clock = std::make_shared<FrameClock>(*this);
    _scene.juggler.add(_clock);
}

void ClickModifierUfoView::build(plat::DisplayObjectContainer& screen, const plat::DisplayObjectContainer& touchArea) {
    _textureSheep = textureSheep();
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("ufoField");
    _layer->setTouchable(false);

    // Children added later draw over earlier ones: the hook covers the rope's lower end and the
    // UFO its upper end. The rope starts with no height, and show() stretches it.
    _rope = std::make_shared<plat::Quad>(widthRope / S(), 0, colorRope);
    _rope->setName("rope");
    _rope->setVisible(false);
    _layer->addChild(_rope);
    _hook = std::make_shared<plat::Image>(pictureOr(_scene.assetmanUI, "hook"));
    _hook->setName("hook");
    _hook->setPivot(_hook->width() / 2, _hook->height() / 2);
    _hook->setVisible(false);
    _layer->addChild(_hook);

    _ufo = std::make_shared<plat::Sprite>();
    _ufo->setName("ufo");
    auto picture = std::make_shared<plat::Image>(pictureOr(_scene.assetmanUI, "ufoBig"));
    picture->setPivot(picture->width() / 2, picture->height() / 2);
    picture->setScale(scaleUfo);
    _ufo->addChild(picture);
    const double widthLabel = picture->width() * shareLabelWidth;
    _label = DisplayH::makeTextFieldScale("", sizeLabel / S(), static_cast<int>(widthLabel),
                                          static_cast<int>(picture->height() / 2), Kfont::KoriganBold, 0x000000);
    _label->setName("labelCatch");
    _label->setHAlign(plat::HAlign::Center);
    // Centres the label's box on the UFO's origin, where the picture's middle is. For a picture
    // 300 wide and 200 high the box is 210 by 100, from -105 to 105 across and from -50 to 50
    // down.
    _label->setPosition(-widthLabel / 2, -picture->height() / 4);
    _ufo->addChild(_label);
    _layer->addChild(_ufo);
    screen.addChild(_layer);

    const double W = StageHelper::stageWidth(), H = StageHelper::stageHeight();
    const double widthSheep = _textureSheep->width() * SpriteSheep::scalePicture / S();
    const double heightSheep = _textureSheep->height() * SpriteSheep::scalePicture / S();
    // Made after the hook and the sheep's texture, whose sizes go into the layout. From here on
    // fSetUp() is true and destroy() has work to do.
    _field = std::make_unique<UfoField>(
        _clickmod, UfoFieldLayout::make(W, H, StageHelper::getWidthDlg(), S(), touchArea.y(), _hook->width(), _hook->height(),
                                        widthSheep, heightSheep, SheepHerding::level()));
    show();
}

void ClickModifierUfoView::destroy() {
    // The field marks a view that is set up, so calling this twice, or from the destructor after a
    // clean-up, does nothing. All the rest is released under this test, so the field must be reset
    // last.
    if (!_field) return;
    _subTimer.reset();
    _subPress.reset();
    _subRelease.reset();
    // Stopped before it is removed, so a clock still referenced elsewhere can't reach this view
    // again.
    _clock->stop();
    _scene.juggler.remove(_clock.get());
    _clock.reset();
    if (_layer) _layer->removeFromParent(true);
    _layer.reset();
    _ufo.reset();
    _label.reset();
    _rope.reset();
    _hook.reset();
    // The sheep are children of the screen, not of the layer, so removing the layer doesn't take
    // them along.
    for (const SheepShown& shown : _rgsheepShown) shown.sprite->destroy(true);
    _rgsheepShown.clear();
    _field.reset();
    _screen = nullptr;
}

// Asks the field for a new sheep; null means none came this second. The sprite goes to the end of
// the shown list to keep it in step with the field's.
void ClickModifierUfoView::onTick() {
    const UfoSheep* sheep = _field->tickSupply(_scene.random);
    if (!sheep) return;
    auto sprite = std::make_shared<SpriteSheepUfo>(_textureSheep, _scene.juggler, sheep->worth);
    sprite->showAt(sheep->x, sheep->y, sheep->heading);
    _screen->addChild(sprite);
    _rgsheepShown.push_back({sheep->id, std::move(sprite)});
}

// The release is listened for on the stage, not on the touch area, so that a finger which slid off
// the monster still reels the hook in. A press the field refuses adds no listener.
void ClickModifierUfoView::onPress() {
    if (!_field->press()) return;
    plat::Stage* stage = _layer->stage();
    if (!stage) return;
    _subRelease = plat::ScopedListener(*stage, plat::events::kTouch, [this](plat::Event& e) {
        if (static_cast<plat::TouchEvent&>(e).phase() == plat::TouchPhase::Ended) onRelease();
    });
}

void ClickModifierUfoView::onRelease() {
    _field->release();
    // Ends this press: later touches that end on the stage do nothing until the field accepts
    // another press.
    _subRelease.reset();
}

void ClickModifierUfoView::onFrame(double seconds) {
    const std::vector<int> rgidCashed = _field->advance(seconds, _scene.random);
    for (const int id : rgidCashed) {
        // Searched by id, since a cashed sheep can be anywhere in the list. With 3, 4 and 5 shown
        // and 4 cashed, the erase leaves 3 and 5 in order, which show() needs as it pairs sheep
        // and sprites by index.
        auto shown = std::find_if(_rgsheepShown.begin(), _rgsheepShown.end(), [id](const SheepShown& s) { return s.id == id; });
        if (shown == _rgsheepShown.end()) continue;
        shown->sprite->destroy(true);
        _rgsheepShown.erase(shown);
    }
    show();
}

void ClickModifierUfoView::show() {
    const UfoFieldLayout& layout = _field->layout();
    _ufo->setPosition(_field->xUfo(), layout.yUfo);
    const double multiplier = _clickmod.multiplierCurrent();
    _label->setVisible(multiplier > 1);
    if (multiplier > 1) _label->setText(stLabel(multiplier));
    const UfoHook& hook = _field->hook();
    _hook->setVisible(hook.fOut());
    _rope->setVisible(hook.fOut());
    if (hook.fOut()) {
        _hook->setPosition(hook.x, hook.y);
        _rope->setPosition(hook.x - _rope->width() / 2, layout.yUfo);
        // The rope runs from the UFO down to the hook: with the UFO at 300 and the hook at 500 it
        // is 200 long. A hook above the UFO's height gives 0, not a negative size.
        _rope->setQuadSize(widthRope / S(), std::max(0.0, hook.y - layout.yUfo));
    }
    // The field keeps its sheep in the order they came, as the shown list is.
    const std::vector<UfoSheep>& rgsheep = _field->rgsheep();
    // Stops at the shorter of the two lists, so the index is valid in both.
    for (std::size_t i = 0; i < rgsheep.size() && i < _rgsheepShown.size(); ++i)
        _rgsheepShown[i].sprite->showAt(rgsheep[i].x, rgsheep[i].y, rgsheep[i].heading);
}
