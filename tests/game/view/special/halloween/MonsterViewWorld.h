#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockSkeleton.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureData.h"
#include "platform/core/RandomSource.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSource.h"
#include "special/halloween/HalloweenWorld.h"
#include "special/halloween/Kmonster.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteJobInfoMonster.h"

// A monster's figure as the skeletal layer builds it: two bones, "idle" and "hit", in a container
// over a rectangle of its size, moving on the figures' clock.
inline std::shared_ptr<plat::Sprite> makeTestFigure() {
    static constexpr const char* json = R"({
      "width": 400, "height": 600,
      "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "x": 200, "y": 300} ],
      "slots": [ {"name": "body", "bone": "arm", "region": "body"} ],
      "animations": [
        {"name": "idle", "duration": 1, "timelines": [
          {"bone": "arm", "keys": [ {"time": 0, "rotation": 0}, {"time": 1, "rotation": 10} ]} ]},
        {"name": "hit", "duration": 0.2, "timelines": [
          {"bone": "arm", "keys": [ {"time": 0, "rotation": 0}, {"time": 0.2, "rotation": -30} ]} ]} ]
    })";
    auto source = plat::TextureSource::blank(40, 60);
    SDL_FillRect(source->surface(), nullptr, 0xFFE3DAC9);
    source->pixelsChanged();
    plat::TextureAtlas atlas(plat::Texture::fromSource(source));
    atlas.addRegion("body", {0, 0, 40, 60});
    auto figure = *plat::Armature::create(*plat::ArmatureData::fromJson(json), atlas);
    figure->setName(AssetBlockSkeleton::figureName);
    auto container = std::make_shared<plat::Sprite>();
    container->addChild(std::make_shared<plat::Quad>(400, 600, 0x000000));
    container->getChildAt(0)->setAlpha(0);
    container->addChild(figure);
    AssetBlock::armatureClock().add(figure);
    return container;
}

// The Halloween event started headless in a game with a save, on a headless stage of
// viewWidth x viewHeight pixels with the HUD the running game leaves, the fight backgrounds and
// figures standing in for the picture sets, and the scene layer's pop-ups recorded.
template <int viewWidth, int viewHeight>
class MonsterViewAt : public HalloweenWorld {
protected:
    struct Popup {
        const Kresource* kresource;
        double value;
        bool operator==(const Popup&) const = default;
    };

    void SetUp() override {
        HalloweenWorld::SetUp();
        plat::RandomSource::seed(20271031);
        startEvent();
        for (const char* name : {"mascot", "armor", "hunter"})
            pictures.addTexture(name, plat::Texture::fromSource(plat::TextureSource::blank(200, 240)));
        row().assetmanUI = &pictures;
        SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            auto background = std::make_shared<plat::Sprite>();
            background->addChild(std::make_shared<plat::Quad>(stage().stageWidth(), stage().stageHeight(), 0x102030));
            callback(background);
        };
        SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
            callback(makeTestFigure());
        };
    }
    void TearDown() override {
        closeOpenDialogs();
        // The table lives for the run: the next test meets every monster unseen again.
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->fSeen = false;
        for (auto& dob : shown) dob->removeFromParent(true);
        shown.clear();
        SpriteBackground::backgroundSource = nullptr;
        SpriteBackgroundMonster::figureSource = nullptr;
        TimerGlobalSeconds::resetForTests();
        row().assetmanUI = nullptr;
        HalloweenWorld::TearDown();
    }

    plat::Stage& stage() { return hud.world.stage(); }

    std::shared_ptr<SpriteBackgroundMonster> showFight(Kmonster& kmonster) {
        auto screen = SpriteBackground::create<SpriteBackgroundMonster>(
            hud.context, kmonster, data(), hplayer(), [this](const Kresource& kresource, double value, plat::DisplayObjectContainer*) {
                popups.push_back({&kresource, value});
            });
        // Behind the dialogs, as the scene layer is.
        stage().addChildAt(screen, 0);
        shown.push_back(screen);
        hud.world.advance(0.1);
        return screen;
    }
    std::shared_ptr<SpriteJobInfoMonster> showPanel(Kmonster& kmonster) {
        auto panel = std::make_shared<SpriteJobInfoMonster>(hud.context, kmonster, data(), 0.8 * stage().stageHeight(),
                                                            nullptr, nullptr);
        stage().addChildAt(panel, std::min(1, stage().numChildren()));
        shown.push_back(panel);
        hud.world.advance(0.1);
        return panel;
    }

    // What the layout check finds wrong on the object, one finding a line.
    std::string layoutFaults(const plat::DisplayObject& dob, const std::string& screen) {
        return hud.world.layoutFaults(dob, screen);
    }

    HudWorld hud{viewWidth, viewHeight};
    // The event's interface pictures: the mascot, the armor badge and the fighter.
    AssetStore pictures;
    std::vector<Popup> popups;
    std::vector<std::shared_ptr<plat::DisplayObject>> shown;
};

using MonsterViewTest = MonsterViewAt<800, 1280>;
