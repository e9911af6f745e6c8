/*
 * Checks how a row of the build list draws a kind: name or question marks, description or lock
 * reasons, the lock mark, the burn of a fresh unlock and the tutorial arrow. draw binds a kind to
 * one row that is reused within a test, and the row's callbacks report back through the fixture's
 * selected, cScrolls and heldIcon. What a row shows depends on the kind's first level and its two
 * seen flags, so tests set those before drawing.
 */
#include "view/menu/ItemRendererKbuildable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildListWorld.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuildcat.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/TutorialArrow.h"

namespace {

class ItemRendererKbuildableTest : public BuildListTest {
protected:
    void TearDown() override {
        // Null if nothing was drawn. The row was built with the fixture's assetman and stage, so
        // it goes before the base clears its world.
        if (row) row->dispose();
        row.reset();
        BuildListTest::TearDown();
    }
    // A row on the stage, drawn for the kind; its icon comes at once unless held.
    ItemRendererKbuildable& draw(Kbuildable& kbuildable) {
        // Made once per test: later draws rebind the same row, and cScrolls keeps adding up across
        // them.
        if (!row) {
            row = std::make_shared<ItemRendererKbuildable>(assetman, [this](ItemRendererKbuildable&) { ++cScrolls; });
            stage().addChild(row);
        }
        auto item = std::make_shared<ItemKbuildable>();
        item->kbuildable = &kbuildable;
        item->functionSelect = [this](Kbuildable& chosen) { selected = &chosen; };
        item->functionDobIcon = [this](ItemVH::Deliver deliver) {
            auto icon = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 100)));
            // Keeps the delivery together with its icon, so a test can let the icon arrive later
            // by calling heldIcon.
            if (holdIcon) heldIcon = [deliver, icon] { deliver(icon); };
            else deliver(icon);
        };
        row->setData(item);
        // Makes the row draw now, so its labels can be checked as soon as draw returns.
        row->validate();
        return *row;
    }
    bool fHasMark(const char* name) const { return row->sprite()->getChildByName(name) != nullptr; }
    // Goes straight to the button, so it cannot show that a row ignores touches; tests read
    // touchable() for that.
    void tap() { row->button()->dispatchEventWith(plat::events::kTriggered, true); }
    // A building kind of the base tables whose first level passes the test.
    template <class Test>
    static Kbuildable* kindWhere(Test test) {
        // Takes the first match and leaves out copies with a plus level. Callers must check for
        // null when nothing matches.
        for (Kbuildable* k : Kbuildable::rg())
            if (k->fBuildingKind() && k->iPlus() == 0 && test(*k->getBuildPhaseAt(0))) return k;
        return nullptr;
    }
    // The level's unlocks all seen, as once the player has looked at them.
    static void seen(Kbuildable& k) {
        k.getBuildPhaseAt(0)->fBlueprintUnlockedSeen = k.getBuildPhaseAt(0)->fBuildingUnlockedSeen = true;
    }

    std::shared_ptr<ItemRendererKbuildable> row;
    int cScrolls = 0;
    Kbuildable* selected = nullptr;
    bool holdIcon = false;
    std::function<void()> heldIcon;
};

TEST_F(ItemRendererKbuildableTest, AKindMissingTwoBuildingsShowsItsReasonsALockAndIgnoresTaps) {
    // Locked by missing buildings and not by a blueprint, with at least two reasons so that
    // joining them is tested too.
    Kbuildable* kind = kindWhere([](const BuildPhase& phase) {
        return !phase.fBlueprintLocked() && phase.fLockedBuilding() && phase.rgstLocked().size() >= 2;
    });
    ASSERT_TRUE(kind);
    seen(*kind);
    draw(*kind);
    EXPECT_EQ(row->labelName()->text(), "????");
    std::string reasons;
    // Each reason ends in a line break, the last one included: A and B give "A\nB\n".
    for (const std::string& st : kind->getBuildPhaseAt(0)->rgstLocked()) reasons += st + "\n";
    EXPECT_EQ(row->labelDescription()->text(), reasons);
    EXPECT_TRUE(fHasMark("lockMark"));
    EXPECT_FALSE(fHasMark("blueprintMark"));
    EXPECT_FALSE(row->button()->touchable());
    EXPECT_EQ(cScrolls, 0) << "nothing was unlocked";
}

TEST_F(ItemRendererKbuildableTest, AnUnlockedKindShowsItsNameAndATapSelectsIt) {
    Kbuildable& farm = *Kbuilding::FarmBasic;
    seen(farm);
    draw(farm);
    EXPECT_EQ(row->labelName()->text(), farm.nameDisplay());
    EXPECT_EQ(row->labelDescription()->text(), farm.getDescription());
    EXPECT_FALSE(fHasMark("lockMark"));
    EXPECT_FALSE(row->labelState()->visible());
    tap();
    EXPECT_EQ(selected, &farm);
}

TEST_F(ItemRendererKbuildableTest, AFreshUnlockBurnsOnceAndStaysSeenAfterARestart) {
    Kbuildable& farm = *Kbuilding::FarmBasic;
    BuildPhase& phase = *farm.getBuildPhaseAt(0);
    ASSERT_FALSE(phase.fLocked());
    // An open level not yet marked seen is what sets off the burn; drawing it then marks it seen.
    phase.fBuildingUnlockedSeen = false;
    draw(farm);
    EXPECT_EQ(cScrolls, 1) << "scrolled into view for the burn";
    EXPECT_TRUE(phase.fBuildingUnlockedSeen);
    EXPECT_FALSE(fHasMark("lockMark")) << "the burning picture took the mark's place";
    // Long enough for the burn to end and the name to fade in fully.
    hud.world.advance(2);
    EXPECT_EQ(row->labelName()->text(), farm.nameDisplay());
    EXPECT_NEAR(row->labelName()->alpha(), 1, 1e-9);
    EXPECT_TRUE(row->button()->touchable());

    draw(farm);
    EXPECT_EQ(cScrolls, 1) << "a later drawing shows the row plainly";

    const SaveObject saved = Player::inst().getObjectSave();
    // Clears the flag in memory first, so finding it set after loading proves that it came from
    // the save.
    Kbuildable::resetBuildPhase(true);
    ASSERT_FALSE(phase.fBuildingUnlockedSeen);
    Player::inst().loadFromObject(saved);
    EXPECT_TRUE(phase.fBuildingUnlockedSeen);
    draw(farm);
    EXPECT_EQ(cScrolls, 1) << "the save keeps the unlock seen";
}

TEST_F(ItemRendererKbuildableTest, AnIconArrivingLateRevealsTheNameAfterTheBurn) {
    Kbuildable& farm = *Kbuilding::FarmBasic;
    farm.getBuildPhaseAt(0)->fBuildingUnlockedSeen = false;
    // Must be set before draw, which otherwise delivers the icon at once.
    holdIcon = true;
    draw(farm);
    EXPECT_EQ(row->labelName()->text(), "????") << "drawn locked until the mark is placed";
    EXPECT_FALSE(row->button()->touchable());
    ASSERT_TRUE(heldIcon);
    // The arrival scrolls the row and makes it touchable straight away, while the name is read
    // after the burn has run.
    heldIcon();
    EXPECT_EQ(cScrolls, 1);
    EXPECT_TRUE(row->button()->touchable());
    hud.world.advance(2);
    EXPECT_EQ(row->labelName()->text(), farm.nameDisplay());
    EXPECT_EQ(row->labelDescription()->text(), farm.getDescription());
}

TEST_F(ItemRendererKbuildableTest, AWorkerOnlyKindSaysSo) {
    Kbuildable* kind = nullptr;
    for (Kbuildable* k : Kbuildable::rg())
        if (k->fWorkerOnly() && k->iPlus() == 0) kind = k;
    // Without such a kind in the catalogue there is nothing to draw, so the test stops here.
    ASSERT_TRUE(kind);
    seen(*kind);
    draw(*kind);
    EXPECT_TRUE(row->labelState()->visible());
    EXPECT_EQ(row->labelState()->text(), "Workers Only!");
}

TEST_F(ItemRendererKbuildableTest, AtTheFarmStepOnlyTheFarmRowRegistersTheTutorialStep) {
    // The tutorial and the list's shared step are both set before the first draw, since it is
    // drawing that registers the arrow.
    Tutorial::fEnabled = true;
    Tutorial::setTutStep(TutStep::FarmClick);
    ListKbuildableCat::tutstep = TutStep::FarmClick;
    // The Cloth Factory has a step of its own, not this one.
    seen(*Kbuilding::ClothFactory);
    draw(*Kbuilding::ClothFactory);
    EXPECT_FALSE(TutorialArrow::shown());
    seen(*Kbuilding::FarmBasic);
    // The same row now turns from the Cloth Factory to the farm, so registering depends on the
    // kind it is bound to.
    draw(*Kbuilding::FarmBasic);
    ASSERT_TRUE(TutorialArrow::shown());
    EXPECT_EQ(TutorialArrow::shown()->tutstep, TutStep::FarmClick);
    EXPECT_EQ(TutorialArrow::shown()->stDirection, "left");
}

}  // namespace
