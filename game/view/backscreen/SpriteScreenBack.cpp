#include "view/backscreen/SpriteScreenBack.h"

#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "view/backscreen/KspriteBackground.h"

const std::shared_ptr<SpriteScreenBack>& SpriteScreenBack::inst() {
    static const auto layer = std::make_shared<SpriteScreenBack>();
    return layer;
}

void SpriteScreenBack::addSpriteBackgroundLogo(Callback callback) {
    show(KspriteBackground::Building, true, true, 0, std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundHarvest(const Kresource& kresource, Callback callback) {
    show(&kresource == &KresourceConfined::Wool ? KspriteBackground::Sheep : KspriteBackground::Tree, false, true, 0,
         std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundMine(const Mine&, bool fTouchable, Callback callback) {
    show(KspriteBackground::Mine, false, fTouchable, 0, std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundBuild(const Building&, double dy, Callback callback) {
    show(KspriteBackground::Building, false, true, dy, std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundBuildFinished(const Building&, bool, double dy, Callback callback) {
    show(KspriteBackground::Building, false, true, dy, std::move(callback));
}

void SpriteScreenBack::disableScreen() { setTouchable(false); }

void SpriteScreenBack::enableScreen() { setTouchable(true); }

void SpriteScreenBack::reset() {
    removeChildren(0, -1, true);
    _spriteCurrent.reset();
    _sceneSource = {};
    fCurrentScreenLoaded = fCallbackCalled = true;
    fHomeScreen = false;
    setTouchable(true);
}

void SpriteScreenBack::show(KspriteBackground& row, bool fHome, bool fTouchable, double dy, Callback callback) {
    if (!fCurrentScreenLoaded || !fCallbackCalled) return;
    fCurrentScreenLoaded = false;
    fCallbackCalled = false;
    auto arrive = [this, fHome, fTouchable, dy, callback = std::move(callback)](std::shared_ptr<plat::Sprite> scene) {
        if (_spriteCurrent) removeChild(_spriteCurrent.get(), true);
        _spriteCurrent = std::move(scene);
        if (_spriteCurrent) {
            _spriteCurrent->setY(_spriteCurrent->y() + dy);
            _spriteCurrent->setTouchable(fTouchable);
            addChild(_spriteCurrent);
        }
        fHomeScreen = fHome;
        fCurrentScreenLoaded = true;
        if (callback) callback();
    };
    if (_sceneSource) _sceneSource(row, std::move(arrive));
    else row.buildSprite(std::move(arrive));
}
