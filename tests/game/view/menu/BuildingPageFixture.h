#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building/TestKinds.h"
#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "view/SceneLayerFixture.h"
#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/menu/BuildablePictures.h"

// A new game with the HUD up, kinds made for the test, and pictures that arrive at once; the
// scenes a screen switch asks for wait in `pending` until the test lets them arrive.
class BuildingPageTest : public SceneLayerTest {
protected:
    struct LevelLocks {
        bool fBlueprintLocked = false;
        bool fSecret = false;
        // A level whose opening the player has seen draws without the burning mark.
        bool fUnlockSeen = true;
    };

    void SetUp() override {
        SceneLayerTest::SetUp();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        installSources();
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    void installSources() {
        auto picture = [] { return std::make_shared<plat::Image>(DisplayH::menuTexture("Gem")); };
        BuildablePictures::imageSource = [picture](const Kbuildable&, int, auto deliver) { deliver(picture()); };
        SpriteClickable::pictureSource = [picture](AssetBlock&, int, SpriteClickable::PictureCallback deliver) {
            deliver(picture());
        };
        SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            pending.push_back(std::move(callback));
        };
    }
    void TearDown() override {
        closeOpenDialogs();
        dropScreens();
        buildings.clear();
        BuildablePictures::imageSource = {};
        SpriteClickable::pictureSource = {};
        SpriteBackground::backgroundSource = {};
        SceneLayerTest::TearDown();
        AssetHost::setJuggler(nullptr);
    }

    // Two resource costs and two benefits a level, one of which has nothing to say.
    Kbuilding& makeKind(const std::vector<LevelLocks>& levels, Kbuildable::Rules rules = {}) {
        Kbuilding::ensureCatalogue();
        std::vector<std::unique_ptr<BuildPhase>> phases;
        for (const LevelLocks& locks : levels) {
            std::vector<std::shared_ptr<AttrC>> costs{std::make_shared<AttrCRes>(KresourceSupply::Lumber, 10),
                                                      std::make_shared<AttrCRes>(KresourceConfined::Wool, 5)};
            std::vector<std::shared_ptr<AttrB>> benefits{std::make_shared<AttrBEmpty>("A fine benefit"),
                                                         std::make_shared<AttrBEmpty>("")};
            auto phase = std::make_unique<BuildPhase>(std::move(benefits), std::move(costs), locks.fBlueprintLocked,
                                                      std::vector<BuildableLevel>{}, std::nullopt, locks.fSecret);
            phase->fBuildingUnlockedSeen = phase->fBlueprintUnlockedSeen = locks.fUnlockSeen;
            phases.push_back(std::move(phase));
        }
        const bool fOverride = Kspecialevent::fOverrideInit;
        Kspecialevent::fOverrideInit = true;
        kinds.push_back(std::make_unique<Kbuilding>("Test Kind", "kbuilding.farm", &Kbuildcat::Basic,
                                                    static_cast<int>(levels.size()), "Building", "", std::move(phases),
                                                    rules));
        Kspecialevent::fOverrideInit = fOverride;
        return *kinds.back();
    }
    // One level with exactly these costs.
    Kbuilding& makeKindCosts(std::vector<std::shared_ptr<AttrC>> costs) {
        Kbuilding::ensureCatalogue();
        std::vector<std::unique_ptr<BuildPhase>> phases;
        phases.push_back(std::make_unique<BuildPhase>(std::vector<std::shared_ptr<AttrB>>{}, std::move(costs)));
        phases.back()->fBuildingUnlockedSeen = true;
        const bool fOverride = Kspecialevent::fOverrideInit;
        Kspecialevent::fOverrideInit = true;
        kinds.push_back(std::make_unique<Kbuilding>("Test Kind", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                                    std::move(phases), Kbuildable::Rules{}));
        Kspecialevent::fOverrideInit = fOverride;
        return *kinds.back();
    }
    enum class Placed { None, Unfinished, Finished, Collected };
    // A building of the player's at the level, in the given state.
    // A collected copy of a stackable kind joins the stack's original.
    Building* place(Kbuildable& kind, int level, Placed placed) {
        if (placed == Placed::None) return nullptr;
        buildings.push_back(std::make_unique<Building>(kind, level));
        Building& building = *buildings.back();
        if (placed != Placed::Unfinished) building.finishBuild();
        if (placed == Placed::Collected) building.triggerBuildAttributes();
        return &building;
    }
    // The scene and job panel a switch put up hold their building, which goes before they do.
    void dropScreens() {
        if (hud.hud->spriteJob()) hud.hud->spriteJob()->dispose();
        layer().reset();
        pending.clear();
        installSources();
    }
    // The panel shown once the scene asked for has arrived.
    std::string panelShown() {
        if (pending.empty()) return "no switch";
        arrive();
        return hud.hud->spriteJob() ? hud.hud->spriteJob()->typeName() : "none";
    }

    HudWorld hud;
    AssetStore assetman;
    std::vector<std::unique_ptr<Kbuilding>> kinds;
    std::vector<std::unique_ptr<Building>> buildings;
};
