#pragma once
#include "data/ship/ShipFixture.h"

#include <memory>
#include <string>

#include "HudWorld.h"
#include "OpenDialogs.h"
#include "assets/AssetHost.h"
#include "view/dialog/AvatarPictures.h"
#include "data/building/Kbuildable.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ResourceIcon.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/backscreen/SpriteBackgroundOn.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/jobinfo/SpriteJobInfoBuildFinished.h"

// Finished ships and cities over a headless HUD whose scenes, icons and ship pictures arrive at
// once, so a switch shows its panel before it returns.
class ShipPanelTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        SpriteScreenBack::inst()->reset();
        ResourceIcon::source = [](const Kresource&, bool, ResourceIcon::Callback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50))));
        };
        SpriteScreenBack::iconSource = [](const Kresource&, SpriteScreenBack::IconCallback callback) {
            callback(std::make_shared<plat::Quad>(40, 40));
        };
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        // The finished scenes' full pictures and lit copies arrive at once too.
        SpriteBackgroundBuildFinished::pictureSource = [](AssetBlock&, int, bool,
                                                          SpriteBackgroundBuildFinished::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteBackgroundOn::pictureSourceOn = [](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        // A finished trip shows over the city or the mine it reached.
        SpriteBackgroundCity::pictureSource = [](AssetBlock&, int, SpriteBackgroundCity::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(800, 500));
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        SpriteJobInfoBuildFinished::pictureSource = [](const Ship&, SpriteJobInfoBuildFinished::PictureCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(80, 40))));
        };
        // The plunder's captain, who tells it.
        AvatarPictures::pictureSource = [](int, AvatarPictures::Deliver deliver) {
            deliver(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(80, 120))));
        };
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
        hud.world.stage().addChild(hud.hud);
    }
    void TearDown() override {
        closeOpenDialogs();
        hud.hud->addSpriteJob(nullptr, false);
        hud.hud->removeFromParent();
        ScreenMan::current.reset();
        SpriteScreenBack::inst()->reset();
        SpriteJobInfoBuildFinished::pictureSource = {};
        AvatarPictures::pictureSource = {};
        SpriteKstoneDraggable::pictureSource = {};
        SpriteBackgroundCity::pictureSource = {};
        SpriteBackgroundBuildFinished::pictureSource = {};
        SpriteBackgroundOn::pictureSourceOn = {};
        SpriteClickable::pictureSource = {};
        SpriteBackground::backgroundSource = {};
        SpriteScreenBack::iconSource = {};
        ResourceIcon::source = {};
        AssetHost::setJuggler(nullptr);
        ShipTest::TearDown();
    }

    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    std::string panelType() const { return hud.hud->spriteJob() ? hud.hud->spriteJob()->typeName() : "none"; }
    template <typename T>
    T* panel() const {
        return dynamic_cast<T*>(hud.hud->spriteJob().get());
    }
    // The dialog on top of the pop-ups, if it is a T.
    template <typename T>
    static T* topDialog() {
        auto& root = PopupManMine::inst()->root();
        if (PopupManMine::inst()->popUpCount() == 0 || root.numChildren() == 0) return nullptr;
        return dynamic_cast<T*>(root.getChildAt(root.numChildren() - 1).get());
    }
    // Presses the dialog's last button, its "Okay".
    static void tapOkay(Dlg& dlg) {
        plat::Button* okay = nullptr;
        for (const auto& child : dlg.children())
            if (auto* button = dynamic_cast<plat::Button*>(child.get())) okay = button;
        ASSERT_TRUE(okay);
        tap(*okay);
    }
    // Lets the animations and delayed calls of the HUD's stage run for that long.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) hud.world.engine->juggler().advanceTime(0.05);
    }

    HudWorld hud;
};

// The panel fixture with a finished Knarr at rest, which every panel and dialog is shown for.
class KnarrPanelTest : public ShipPanelTest {
protected:
    // The ship kinds exist once the fixture has set up.
    void SetUp() override {
        ShipPanelTest::SetUp();
        knarr = finished(*Kship::Knarr);
    }
    // The panels and dialogs go before the ship they show.
    void TearDown() override {
        closeOpenDialogs();
        hud.hud->addSpriteJob(nullptr, false);
        knarr.reset();
        ShipPanelTest::TearDown();
    }

    std::unique_ptr<Ship> knarr;
};
