#pragma once
#include <memory>

#include "data/building/BuildingFixture.h"
#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "assets/AssetHost.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/Kbuilding.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ResourceIcon.h"

// The catalogue wired, a headless HUD stage for the panels and their dialogs, resource icons
// that arrive at once, and the game clock at a fixed day.
class BuildingPanelTest : public BuildingFixture {
protected:
    static constexpr double kStart = 20'000 * TimeHelper::dtickDay;
    static constexpr double kHour = TimeHelper::dtickHour;

    void SetUp() override {
        BuildingFixture::SetUp();
        TimeHelper::setDateServer(kStart);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        ResourceIcon::source = [](const Kresource& kresource, bool, ResourceIcon::Callback callback) {
            auto icon = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50)));
            icon->setName(kresource.getName());
            callback(std::move(icon));
        };
    }
    void TearDown() override {
        closeOpenDialogs();
        hud.world.stage().removeChildren(0, -1, true);
        ResourceIcon::source = {};
        AssetHost::setJuggler(nullptr);
        BuildingFixture::TearDown();
    }

    static BuildPhaseBank& bank(int i) {
        return dynamic_cast<BuildPhaseBank&>(*Kbuilding::Bank->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // The dialog on top of the pop-ups, when it is of that type.
    template <class T>
    static std::shared_ptr<T> topDialog() {
        auto& root = PopupManMine::inst()->root();
        if (root.numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<T>(root.getChildAt(root.numChildren() - 1));
    }

    HudWorld hud;
};
