#pragma once
#include "view/SceneLayerFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "view/DragStone.h"
#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "assets/AssetHost.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "view/ResourceIcon.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundOn.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/dialog/Dlg.h"

// The scene layer with placeholder pictures at hand, under a screen manager and a HUD, for the
// scenes of finished buildings.
class FinishedSceneTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        // The picture is a sprite with one quad as its child; tests touch that child and let the
        // event rise to the scene.
        SpriteBackgroundBuildFinished::pictureSource = [](AssetBlock&, int, bool,
                                                          SpriteBackgroundBuildFinished::SpriteCallback callback) {
            auto full = std::make_shared<plat::Sprite>();
            full->addChild(std::make_shared<plat::Quad>(300, 200));
            callback(full);
        };
        SpriteBackgroundOn::pictureSourceOn = [](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 200));
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(60, 60))));
        };
        ResourceIcon::source = [](const Kresource&, bool, ResourceIcon::Callback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50))));
        };
        // The screen manager is held in a static pointer, so a new one on this test's HUD takes
        // the place of the last.
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    void TearDown() override {
        // Dialogs go before the layer, and the picture sources are cleared only once the layer has
        // been reset.
        closeOpenDialogs();
        layer().reset();
        SpriteKstoneDraggable::pictureSource = {};
        ResourceIcon::source = {};
        AssetHost::setJuggler(nullptr);
        SceneLayerTest::TearDown();
    }

    // The building's finished scene, shown at once.
    template <class Screen = SpriteBackgroundBuildFinished>
    Screen& show(Building& building) {
        layer().addSpriteBackgroundBuildFinished(hud.context, building, false, 0, [] { layer().fCallbackCalled = true; });
        // The layer holds its main screen by a base type; the cast also checks that the expected
        // kind of scene was made.
        auto* screen = dynamic_cast<Screen*>(layer().spriteMain().get());
        EXPECT_NE(screen, nullptr);
        if (screen) {
            EXPECT_TRUE(screen->fFullyLoaded());
        }
        return *screen;
    }
    // The dialog on top, if one is open.
    static std::shared_ptr<Dlg> topDialog() {
        auto& root = PopupManMine::inst()->root();
        // Later children lie on top, so the search runs from the last one down and skips whatever
        // is not a dialog.
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<Dlg>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // Walks the tree depth first, so the texts come in the order of the children, a field's own
    // text before those beneath it.
    static std::vector<std::string> textsOf(const plat::DisplayObject& dob) {
        std::vector<std::string> texts;
        if (const auto* field = dynamic_cast<const plat::TextField*>(&dob)) texts.push_back(field->text());
        if (const auto* box = dynamic_cast<const plat::DisplayObjectContainer*>(&dob))
            for (const auto& child : box->children())
                for (std::string& text : textsOf(*child)) texts.push_back(std::move(text));
        return texts;
    }
    // Part of a field's text is enough, which lets a test look for a phrase inside a longer
    // message.
    static bool fShowsText(const plat::DisplayObject& dob, const std::string& text) {
        for (const std::string& shown : textsOf(dob))
            if (shown.find(text) != std::string::npos) return true;
        return false;
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // A finger lifted from the object, which the scenes off the stage hear as it bubbles up.
    static void touchEnded(plat::DisplayObject& target) {
        const plat::Point point = middleOf(target);
        // Only the end of a touch is sent, at an unchanged point, so it counts as a tap and not as
        // a drag.
        plat::Touch touch{.id = 1, .phase = plat::TouchPhase::Ended, .global = point, .previousGlobal = point,
                          .timestamp = 0, .target = &target};
        plat::TouchEvent event(touch);
        // Dispatched on the target itself, with no search for what lies under the finger.
        target.dispatchEvent(event);
    }
    // The screen's background picture, beneath everything else on it.
    static plat::DisplayObject& background(SpriteBackground& screen) { return *screen.getChildAt(0); }

    HudWorld hud;
};
