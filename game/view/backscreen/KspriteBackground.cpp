/*
 * Builds a scene's backdrop as a sprite, with its texture or a blue quad at the back and clouds
 * and waves over it where wanted, and switches the ambient loop. Each sprite gets its own Scenery,
 * owned by the sprite's removal listener; the frame step, the tweens and the accessors reach it
 * through weak pointers. Leaving the stage ends the scenery and disposes the sprite, so each
 * showing needs a new buildSprite().
 */
#include "view/backscreen/KspriteBackground.h"

#include <cmath>
#include <string>

#include "app/AssetBlockBackground.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/FrameStep.h"
#include "assets/Ksound.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"
#include "view/ScreenMan.h"

// speeds[i] belongs to clouds[i], so both grow together. The drift loop is bounded by clouds, so
// clearing that list is enough to stop it.
struct KspriteBackground::Scenery {
    std::vector<std::shared_ptr<plat::Image>> clouds;
    std::vector<double> speeds;
    std::vector<std::shared_ptr<plat::Tween>> tweens;
    std::vector<std::shared_ptr<std::function<void()>>> setups;
    bool fEnded = false;
};

namespace {

// The clouds and waves are only shown: their draws leave the game's own streams alone.
double cosmetic() { return plat::CosmeticRandom::unit(); }
// From 0 to 4, a draw of 0.99 gives 3. floor rather than a bare cast keeps negative ranges even:
// -0.5 becomes -1, not 0.
int cosmeticInteger(double min, double max) { return static_cast<int>(std::floor(min + cosmetic() * (max - min))); }

AssetBlockBackground& block() { return AssetBlockBackground::inst(); }

}  // namespace

// The lambdas put off block() until a texture is wanted. These objects are built during static
// initialisation, when statics of other source files may not exist yet, so only the sound's
// address is taken here.
KspriteBackground KspriteBackground::Building([](TextureCallback c) { block().getBuildingBgTexture(std::move(c)); },
                                              &Ksound::Ambient_Forest);
KspriteBackground KspriteBackground::Tree([](TextureCallback c) { block().getTreeBgTexture(std::move(c)); },
                                          &Ksound::Ambient_Forest);
KspriteBackground KspriteBackground::Sheep([](TextureCallback c) { block().getSheepBgTexture(std::move(c)); },
                                           &Ksound::Ambient_Forest);
KspriteBackground KspriteBackground::City([](TextureCallback c) { block().getCityBgTexture(std::move(c)); });
KspriteBackground KspriteBackground::Ship([](TextureCallback c) { block().getShipBgTexture(std::move(c)); }, nullptr, true,
                                          true, true);
KspriteBackground KspriteBackground::Mine([](TextureCallback c) { block().getMineBgTexture(std::move(c)); }, &Ksound::Wind);
KspriteBackground KspriteBackground::Treasure([](TextureCallback c) { block().getTreasureBgTexture(std::move(c)); }, nullptr,
                                              false, false);

KspriteBackground::KspriteBackground(TextureSource functionTexture, Ksound* ksoundAmbient, bool fClouds, bool fPosition,
                                     bool fWaves, double dy)
    : dyOffset(dy), _functionTexture(std::move(functionTexture)), _ksoundAmbient(ksoundAmbient), _fClouds(fClouds),
      _fPosition(fPosition), _fWaves(fWaves) {
    ++length;
}

std::vector<std::shared_ptr<plat::Image>> KspriteBackground::rgimageCloud() const {
    const auto scenery = _latest.lock();
    return scenery ? scenery->clouds : std::vector<std::shared_ptr<plat::Image>>{};
}

std::vector<double> KspriteBackground::rgdx() const {
    const auto scenery = _latest.lock();
    return scenery ? scenery->speeds : std::vector<double>{};
}

std::vector<std::shared_ptr<plat::Tween>> KspriteBackground::rgtween() const {
    const auto scenery = _latest.lock();
    return scenery ? scenery->tweens : std::vector<std::shared_ptr<plat::Tween>>{};
}

void KspriteBackground::buildSprite(SpriteCallback callback) {
    // A scene opened starts the shared stream afresh, so what follows a seeded offer is not foretold.
    Rndm::shared().setSeed(static_cast<double>(static_cast<std::uint32_t>(plat::RandomSource::unit() * 2147483647)));
    auto container = std::make_shared<plat::Sprite>();
    auto scenery = std::make_shared<Scenery>();
    // Held weakly, so the accessors see the latest scene without keeping its images alive.
    _latest = scenery;
    _functionTexture([this, container, scenery, callback = std::move(callback)](std::shared_ptr<plat::Texture> texture) {
        const double stageWidth = AssetHost::stageWidth(), stageHeight = AssetHost::stageHeight();
        if (texture) {
            auto image = std::make_shared<plat::Image>(std::move(texture));
            const double sx = AssetBlockBackground::getScaleX(*image), sy = AssetBlockBackground::getScaleY(*image);
            if (_fPosition) {
                // Scaled before it is centred, as centring reads the scaled size: a stage 600 high
                // and an image 800 high give a y of -100 plus dyOffset.
                image->setScaleX(sx);
                image->setScaleY(sy);
                image->setY((stageHeight - image->height()) / 2 + dyOffset);
                image->setX((stageWidth - image->width()) / 2);
            }
            container->addChild(image);
        } else {
            container->addChild(std::make_shared<plat::Quad>(stageWidth, stageHeight, 0x0000FF));
        }
        if (_fClouds) buildClouds(container, scenery);
        if (_fWaves) buildWaves(container, scenery);
        // The listener removes itself by its id, which is known only once addEventListener
        // returns, so it reads the id from a shared slot filled afterwards.
        auto id = std::make_shared<plat::ListenerId>(0);
        // A plain pointer, because a shared one inside the sprite's own listener would make the
        // sprite keep itself alive.
        plat::Sprite* key = container.get();
        *id = container->addEventListener(plat::events::kRemovedFromStage, [key, id, scenery](plat::Event& event) {
            if (event.target() != key) return;
            key->removeEventListener(*id);
            // Set before the tweens are cancelled, so a wave restart called from here on stops at
            // its check.
            scenery->fEnded = true;
            for (const auto& tween : scenery->tweens) tween->cancel();
            scenery->tweens.clear();
            scenery->clouds.clear();
            scenery->setups.clear();
            key->dispose();
        });
        callback(container);
    });
    // Outside the texture callback, so the sound does not wait for the picture.
    switchAmbient();
}

void KspriteBackground::switchAmbient() {
    // The parchment opens over a scene and leaves the scene's loop alone.
    if (this == &Treasure) return;
    // A loop shared by two scenes plays on: from Building to Tree the forest is not restarted
    // unless fNoAmbient() holds. Going on to Ship, which has no loop, stops it.
    if (_ksoundAmbient && (_ksoundAmbient != Ksound::ksoundAmbientCurrent || Ksound::fNoAmbient())) {
        if (Ksound::ksoundAmbientCurrent) Ksound::ksoundAmbientCurrent->stop();
        _ksoundAmbient->playSceneLoopAfterFrame();
        Ksound::ksoundAmbientCurrent = _ksoundAmbient;
    } else if (Ksound::ksoundAmbientCurrent && Ksound::ksoundAmbientCurrent != _ksoundAmbient) {
        Ksound::ksoundAmbientCurrent->stop();
        Ksound::ksoundAmbientCurrent = nullptr;
    }
}

void KspriteBackground::buildClouds(const std::shared_ptr<plat::Sprite>& container, const std::shared_ptr<Scenery>& scenery) const {
    const auto textures = block().getRgTextureCloud();
    if (textures.empty()) return;
    const double stageWidth = AssetHost::stageWidth(), stageHeight = AssetHost::stageHeight();
    const int count = static_cast<int>(cosmetic() * 10 + 40);
    for (int i = 0; i < count; ++i) {
        // The modulo keeps the index in range with fewer than four textures: with two, a draw of 3
        // picks index 1.
        auto cloud = std::make_shared<plat::Image>(textures[static_cast<std::size_t>(cosmeticInteger(0, 4)) % textures.size()]);
        cloud->setScale(0.2 + cosmetic());
        // Larger clouds drift faster: one 400 wide with a draw of 0.5 gets 0.2 * 0.6 = 0.12.
        const double speed = (cloud->width() / 2000) * (cosmetic() * 0.2 + 0.5);
        cloud->setX(cosmeticInteger(-cloud->width(), stageWidth));
        cloud->setY(cosmeticInteger(0, stageHeight * 0.2));
        container->addChild(cloud);
        scenery->clouds.push_back(cloud);
        scenery->speeds.push_back(speed);
    }
    plat::Juggler* juggler = AssetHost::juggler();
    // Without a juggler the clouds are shown but stand still.
    if (!juggler) return;
    std::weak_ptr<Scenery> weakScenery = scenery;
    // The clouds drift by a step a frame, so their pace follows the frame rate.
    juggler->add(std::make_shared<FrameStep>(container, [weakScenery](double) {
        const auto state = weakScenery.lock();
        if (!state) return;
        const double width = AssetHost::stageWidth(), height = AssetHost::stageHeight();
        for (std::size_t i = 0; i < state->clouds.size(); ++i) {
            plat::Image& cloud = *state->clouds[i];
            cloud.setX(cloud.x() + state->speeds[i] / AssetScale::scale());
            if (cloud.x() > width) {
                cloud.setY(cosmetic() * height * 0.2);
                // Starts again just outside the left edge, so the cloud slides in rather than
                // popping up.
                cloud.setX(-cloud.width());
            }
        }
    }));
}

void KspriteBackground::buildWaves(const std::shared_ptr<plat::Sprite>& container, const std::shared_ptr<Scenery>& scenery) const {
    const auto atlas = block().getTextureAtlasWaves();
    plat::Juggler* juggler = AssetHost::juggler();
    if (!atlas || !juggler) return;
    std::weak_ptr<plat::Sprite> weakContainer = container;
    std::weak_ptr<Scenery> weakScenery = scenery;
    for (const std::string& name : atlas->getNames()) {
        auto wave = std::make_shared<plat::Image>(atlas->getTexture(name));
        // The digits after the name's first four characters give the wave's height on the stage in
        // percent, and 0 if none follow. Names must have at least four characters.
        const int band = std::atoi(name.c_str() + 4);
        // The scenery owns each wave's restart, so a container that goes mid-fade leaves nothing behind.
        auto setup = std::make_shared<std::function<void()>>();
        scenery->setups.push_back(setup);
        // Weak, since a function holding a strong pointer to itself would never be freed.
        std::weak_ptr<std::function<void()>> weakSetup = setup;
        *setup = [wave, band, weakContainer, weakScenery, weakSetup, juggler] {
            const auto held = weakContainer.lock();
            const auto state = weakScenery.lock();
            if (!held || !state || state->fEnded) return;
            const double width = AssetHost::stageWidth(), height = AssetHost::stageHeight();
            // Varies the band by up to 5 either way, so 30 lands between about 25 and 35. At 0 the
            // wave is at the top, at 100 it rests on the bottom bar.
            const int percent = MathH::toInteger<int>(band + cosmetic() * 10 - 5);
            wave->setY((height - wave->height() - ScreenMan::dyHeightBottombar()) * percent / 100);
            wave->setX((width - wave->width()) * cosmetic());
            wave->setAlpha(0);
            held->addChild(wave);
            // The second, reversed run fades the wave out again, so its jump to a new place on
            // restart is not seen.
            auto tween = juggler->tween(wave, 1.5, {{plat::TweenProperty::Alpha, 1}},
                                        {.delay = cosmetic() * 2, .repeatCount = 2, .reverse = true,
                                         .onComplete = [weakScenery, weakSetup] {
                                             if (const auto s = weakScenery.lock()) {
                                                 // Finished tweens are dropped at each restart, or
                                                 // the list would grow for as long as the scene is
                                                 // open.
                                                 std::erase_if(s->tweens, [](const auto& t) { return t->isFinished(); });
                                             }
                                             if (const auto again = weakSetup.lock()) (*again)();
                                         }});
            state->tweens.push_back(tween);
        };
        (*setup)();
    }
}
