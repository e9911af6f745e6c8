#pragma once
#include <deque>
#include <memory>
#include <utility>

#include "data/PlayerFixture.h"
#include "HudWorld.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ResourceIcon.h"

// A player and a headless HUD stage for the widgets, with resource icons of 100 x 50 units that
// arrive at once or, with holdIcons, only when the test lets them.
class WidgetTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        ResourceIcon::source = [this](const Kresource& kresource, bool, ResourceIcon::Callback callback) {
            ++cIconsAsked;
            auto icon = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50)));
            icon->setName(kresource.getName());
            if (holdIcons) held.emplace_back(std::move(callback), std::move(icon));
            else callback(std::move(icon));
        };
    }
    void TearDown() override {
        ResourceIcon::source = {};
        AssetHost::setJuggler(nullptr);
        // What the widgets made the picture sets read goes with the test, the stand-ins of
        // pictures that could not come among it.
        for (AssetBlock* block : AssetBlock::rgassetblock()) block->removeAll();
        PlayerTest::TearDown();
    }
    // Hands out the oldest icon held back.
    void deliverIcon() {
        auto [callback, icon] = std::move(held.front());
        held.pop_front();
        callback(std::move(icon));
    }
    plat::Stage& stage() { return hud.world.stage(); }

    HudWorld hud;
    bool holdIcons = false;
    int cIconsAsked = 0;
    std::deque<std::pair<ResourceIcon::Callback, std::shared_ptr<plat::Image>>> held;
};
