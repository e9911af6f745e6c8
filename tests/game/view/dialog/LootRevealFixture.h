#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GuestSaveStore.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "app/LangH.h"
#include "data/artifacts/Kartifact.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/Loot.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/input/Touch.h"
#include "support/TempDir.h"
#include "view/dialog/DlgLoot.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/effects/LootFloat.h"

// An item pictured as stone `index`, flying to `end`, counting its grants.
class MarkedLoot : public Loot {
public:
    MarkedLoot(std::string name, int index, LootPoint end = {0, 0}) : _name(std::move(name)), _index(index), _end(end) {}
    void collect() override { ++cCollected; }
    LootPoint getPointTweenEnd() const override { return _end; }
    std::string getName() const override { return _name; }
    void getDob(const PictureCallback& callback) const override { callback(LootPicture::stone(_index)); }
    int cCollected = 0;

private:
    std::string _name;
    int _index;
    LootPoint _end;
};

// A chest that turned up inside a chest.
inline std::shared_ptr<Loot> ofStatic(Loot& loot) { return std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, &loot); }

// A player whose saves go to a store of the test, stone pictures that arrive at once, the
// explanation queue empty and the hub past the achievement list.
class DlgLootTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        savedLanguage = LangH::mpkey_st;
        DlgLoot::seedPick = 11;
        LootFloat::pictureSource = [](AssetBlock&, int index, LootFloat::DobCallback callback) {
            auto image = std::make_shared<plat::Image>(nullptr);
            image->setName("stone" + std::to_string(index));
            callback(image);
        };
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        DispatcherHooks hooks;
        hooks.fCheevoLoaded = [] { return true; };
        Dispatcher::setHooks(hooks);
        // A save is dated by the game's clock.
        TimeHelper::setDateServer(1.8e12);
        connectGuestSaves(tempDir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void TearDown() override {
        closeOpenDialogs();
        SaveHelper::clearForTests();
        LootFloat::pictureSource = {};
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        Kartifact::resetAll();
        LangH::mpkey_st = savedLanguage;
        WidgetTest::TearDown();
    }
    // A container of 200 x 200 units that arrives at once.
    static DlgLoot::FunctionDob container() {
        return [](DlgLoot::DobCallback callback) { callback(std::make_shared<plat::Quad>(200, 200)); };
    }
    static DlgLoot::Options oneByOne() {
        DlgLoot::Options options;
        options.fCombineItems = false;
        return options;
    }
    // A finger lifting off the middle of the container.
    static void tap(const DlgLoot& dlg) {
        auto& dob = *dlg.dobMain();
        const plat::Rect bounds = dob.getBounds(nullptr);
        const plat::Point at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        for (const auto phase : {plat::TouchPhase::Began, plat::TouchPhase::Ended}) {
            plat::Touch touch{.id = 1, .phase = phase, .global = at, .previousGlobal = at, .timestamp = 0, .target = &dob};
            plat::TouchEvent event(touch);
            dob.dispatchEvent(event);
        }
    }
    // Taps and lets the bounce end: the tap counts at the end of the squash, 0.6 s in, and the
    // container takes the next tap after the 0.3 s bounce back.
    void tapAndSettle(const DlgLoot& dlg) {
        tap(dlg);
        hud.world.advance(0.95);
    }
    static std::shared_ptr<plat::DisplayObject> child(const DlgLoot& dlg, const std::string& name) {
        for (int i = 0; i < dlg.numChildren(); ++i)
            if (dlg.getChildAt(i)->name() == name) return dlg.getChildAt(i);
        return nullptr;
    }
    static int cChildNamed(const DlgLoot& dlg, const std::string& prefix) {
        int c = 0;
        for (int i = 0; i < dlg.numChildren(); ++i) c += dlg.getChildAt(i)->name().rfind(prefix, 0) == 0;
        return c;
    }
    static std::vector<std::shared_ptr<DlgUnlockArtifact>> artifactDialogs() {
        std::vector<std::shared_ptr<DlgUnlockArtifact>> list;
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (auto dlg = std::dynamic_pointer_cast<DlgUnlockArtifact>(root.getChildAt(i))) list.push_back(dlg);
        return list;
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

    testsupport::TempDir tempDir;
    std::map<std::string, std::string, std::less<>> savedLanguage;
};

