#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "view/OpenDialogs.h"
#include "view/HudWorld.h"
#include "data/PlayerFixture.h"
#include "assets/AssetHost.h"
#include "app/FileH.h"
#include "platform/files/Files.h"
#include "assets/AssetScale.h"
#include "data/Currency.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/TestPictures.h"
#include "special/SpecialEventSave.h"
#include "special/TestEvent.h"
#include "view/menu/ItemRendererVH.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "view/ScreenContext.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/special/SpriteUISpecial.h"

// The test event's HUD: it records the menus its options open and the hooks the base calls.
class TestEventHud : public SpriteUISpecial {
public:
    using SpriteUISpecial::SpriteUISpecial;
    std::vector<std::string> opened;
    int cShop = 0;
    int cNotify = 0;
    int cCheevoTab = 0;

    void openMenu(Koptionbottom& koptionbottom) override { opened.push_back(koptionbottom.stname); }
    void linkToMenuBuySpecial() override { ++cShop; }

protected:
    void setupNotify() override { ++cNotify; }
    void initCheevoSidetab() override { ++cCheevoTab; }
};

// The test event running in a guest's game on a headless stage of viewWidth x viewHeight pixels,
// in a context of its own whose way back to the city is counted, with its HUD on the stage and
// its pictures on the device.
template <int viewWidth, int viewHeight>
class EventViewAt : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The rows of this size's lists measure themselves anew, not by an earlier size's first row.
        ItemRendererVH::resetStandardSize();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        dirsBefore = {FileH::files().appDir(), FileH::files().dataDir()};
        FileH::setAppDir(dir.path() / "app");
        FileH::setDataDir(dir.path());
        SpecialEventSave::resetForTests();
        connectGuestSaves(dir.path() / "store.sqlite");
        event = std::make_unique<TestEvent>();
        ASSERT_TRUE(event->row.start().fStarted());
        context->engine = hud.world.engine.get();
        context->goHomeFromEvent = [this] { ++cGoneHome; };
        hudEvent = std::make_shared<TestEventHud>(context, data(), *event->player());
        context->hudSpecial = hudEvent;
        stage().addChild(hudEvent);
    }
    void TearDown() override {
        closeOpenDialogs();
        ItemRendererVH::resetStandardSize();
        context->hudSpecial.reset();
        if (hudEvent) hudEvent->removeFromParent(true);
        hudEvent.reset();
        event.reset();
        SpecialEventSave::resetForTests();
        SaveHelper::clearForTests();
        FileH::setAppDir(dirsBefore.first);
        FileH::setDataDir(dirsBefore.second);
        AssetHost::setJuggler(nullptr);
        PlayerTest::TearDown();
    }
    plat::Stage& stage() { return hud.world.stage(); }

    SpecialData& data() const { return *event->row.specialdata(); }
    Currency& sparks() const { return *data().currencyMain; }

    // The event's interface pictures on the device, each a plain 120 x 90 picture.
    void installPictures(const std::vector<std::string>& rgname) const {
        for (const std::string& name : rgname) {
            const std::string relative = name == "home" ? AssetScale::Large.folder() + "/ui/home.png"
                                                        : AssetScale::Large.folder() + "/special_event/test/ui/" + name + ".png";
            const std::filesystem::path to = FileH::files().downloadDir() / relative;
            std::filesystem::create_directories(to.parent_path());
            testpics::writePng(to, 120, 90, 0x884422);
        }
    }
    // The menus' row panel at its size and colour in the game, which the placeholders leave out.
    static void useRowPanel() {
        // At the asset scale of the stage it is made for.
        auto panel = plat::TextureSource::blank(static_cast<int>(1360 / AssetScale::scale()),
                                                static_cast<int>(342 / AssetScale::scale()));
        SDL_FillRect(panel->surface(), nullptr, 0xFFEFE2C4);
        panel->pixelsChanged();
        DisplayH::setMenuTextures([panel](const std::string& name) -> std::shared_ptr<plat::Texture> {
            return name == "Bg_MenuGroup" ? plat::Texture::fromSource(panel) : nullptr;
        });
    }
    // Loads the HUD's pictures and waits until it has called back.
    bool loadUI() {
        bool fLoaded = false;
        hudEvent->loadUI("test", [&fLoaded] { fLoaded = true; });
        return testsupport::waitUntil([&] { return fLoaded; }, [this] { hud.world.advance(0.05); });
    }

    // What the layout check finds wrong on the object, one finding a line.
    std::string layoutFaults(const plat::DisplayObject& dob, const std::string& screen) {
        return hud.world.layoutFaults(dob, screen);
    }

    HudWorld hud{viewWidth, viewHeight};
    testsupport::TempDir dir;
    std::pair<std::filesystem::path, std::filesystem::path> dirsBefore;
    std::unique_ptr<TestEvent> event;
    std::shared_ptr<ScreenContext> context = std::make_shared<ScreenContext>();
    std::shared_ptr<TestEventHud> hudEvent;
    int cGoneHome = 0;
};

using EventViewTest = EventViewAt<800, 1280>;
