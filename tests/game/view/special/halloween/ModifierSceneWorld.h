#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierView.h"
#include "view/support/StageWorld.h"

// The seed of the scene's random stream.
constexpr std::uint64_t kSeedModifierScene = 20271031;

// A blank HUD picture of the size given, standing in for the one a view asks for.
struct ScenePicture {
    const char* name;
    int width;
    int height;
};

// A fight screen as one click modifier's view sees it, on a stage of 400 x 640 at asset scale 4: the
// screen, a touch area of 300 x heightArea stage units at (50, 100) whose taps run the modifiers'
// tap as the fight screen does and are kept, and the HUD pictures the test names.
template <class Modifier, class View>
class ModifierSceneWorld : public testing::Test {
protected:
    ModifierSceneWorld(Kresource HalloweenResources::*resourcePay, double heightArea, std::vector<ScenePicture> rgpicture)
        : _resourcePay(resourcePay), _heightArea(heightArea), _rgpicture(std::move(rgpicture)) {}

    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AssetHost::setJuggler(&world.engine->juggler());
        clickmod.generateRgUpgradeItem(ladder, ladder.resources().*_resourcePay);
        for (const ScenePicture& picture : _rgpicture)
            assetman.addTexture(picture.name,
                                plat::Texture::fromSource(plat::TextureSource::blank(picture.width, picture.height)));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        touchArea = std::make_shared<plat::Sprite>();
        touchArea->addChild(std::make_shared<plat::Quad>(300, _heightArea));
        touchArea->setPosition(50, 100);
        screen->addChild(touchArea);
        listenTap = plat::ScopedListener(*touchArea, plat::events::kTouch, [this](plat::Event& event) {
            if (!static_cast<plat::TouchEvent&>(event).getTouch(*touchArea, plat::TouchPhase::Ended)) return;
            const std::vector<ClickModifier*> rgclickmod{&clickmod};
            taps.push_back(ClickModifierTap::before(rgclickmod, false));
            ClickModifierTap::after(rgclickmod);
        });
        view = std::make_unique<View>(clickmod, ClickModifierScene{world.engine->juggler(), assetman, random});
    }
    void TearDown() override {
        view.reset();
        listenTap.reset();
        screen->removeFromParent(true);
        AssetHost::setJuggler(nullptr);
        TimerGlobalSeconds::resetForTests();
    }

    StageWorld world{400, 640};
    CostIncreaserLadderFake ladder;
    Modifier clickmod;
    AssetStore assetman;
    MonsterRandom random{kSeedModifierScene};
    std::shared_ptr<plat::Sprite> screen;
    std::shared_ptr<plat::Sprite> touchArea;
    plat::ScopedListener listenTap;
    std::vector<ClickModifierTap> taps;
    std::unique_ptr<View> view;

private:
    Kresource HalloweenResources::*_resourcePay;
    double _heightArea;
    std::vector<ScenePicture> _rgpicture;
};
