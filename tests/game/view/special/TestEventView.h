#pragma once
#include <memory>

#include "special/TestEvent.h"
#include "assets/AssetStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenContext.h"
#include "view/special/SpecialEventEntry.h"
#include "view/special/SpriteUISpecial.h"

// The test event's HUD as the base of every event's HUD is, with no menus of its own.
class TestEventViewHud : public SpriteUISpecial {
public:
    using SpriteUISpecial::SpriteUISpecial;
    void openMenu(Koptionbottom&) override {}
    void linkToMenuBuySpecial() override {}
};

// The test event as the running game has it: its row answered by the game's own download and HUD
// hooks, and a view of its own, a HUD of one sprite ("hudTestEvent") and its mascot's picture.
// The city's HUD stands in root, where the event's HUD takes its place.
class TestEventView {
public:
    TestEventView(const std::shared_ptr<ScreenContext>& context, std::shared_ptr<plat::DisplayObjectContainer> root)
        : event(false) {
        pictures.addTexture("mascot", plat::Texture::fromSource(plat::TextureSource::blank(200, 240)));
        SpecialEventEntry::install(context, std::move(root));
        SpecialEventEntry::setView(event.row, {[this](Kspecialevent& row, const std::shared_ptr<ScreenContext>& base) {
            row.assetmanUI = &pictures;
            auto hud = std::make_shared<TestEventViewHud>(base, *row.specialdata(), *row.specialplayer);
            hud->setName("hudTestEvent");
            return hud;
        }});
    }
    ~TestEventView() {
        event.row.assetmanUI = nullptr;
        SpecialEventEntry::uninstall();
    }
    TestEventView(const TestEventView&) = delete;
    TestEventView& operator=(const TestEventView&) = delete;

    AssetStore pictures;
    TestEvent event;
};
