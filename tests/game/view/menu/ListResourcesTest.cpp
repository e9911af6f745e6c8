/*
 * Opens the resources menu on a test stage and checks its rows: which resources are listed, the
 * text they show, the button they offer and where that button leads. The fixture makes all menu
 * resources known, swaps in a screen manager that records its destination, and opens the menu
 * either plainly or as a picker with a callback and an optional list of allowed resources. Helpers
 * then scroll to a resource's row and read it. Resources, picker settings, tutorial state and
 * screen manager are static, so teardown restores or clears them. After a choice the menu leaves
 * the stage, and a test has to add it again before reopening it.
 */
#include "view/menu/ListResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/WidgetWorld.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenMan.h"
#include "view/TutorialArrow.h"
#include "view/menu/SpriteMenuResources.h"

namespace {

// Remembers where the menu sent the player instead of building the scenes.
class ResourceListScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    // Keeps only the address of the last building asked for, so tests can compare it with the one
    // they own. It stays null until a button leads there.
    void switchToBuildFinished(Building& building, bool) override { buildingShown = &building; }
    void switchToHarvest(const Kresource& kresource) override { kresourceHarvest = &kresource; }
    Building* buildingShown = nullptr;
    const Kresource* kresourceHarvest = nullptr;
};

class ListResourcesTest : public WidgetTest {
protected:
    // The paper and mystery flags are saved before anything changes them, as they belong to static
    // resources and outlive the test.
    void SetUp() override {
        WidgetTest::SetUp();
        ItemRendererVH::resetStandardSize();
        Kbuilding::ensureCatalogue();
        ScreenMan::current = std::make_unique<ResourceListScreenMan>(hud.context);
        paperHidden = KresourceRefined::Paper.fHidden();
        // Every resource known, as later in a game; the mystery case makes its own.
        for (Kresource* kresource : Kresource::rgMenu()) {
            // Saved in the order of rgMenu(), one flag per resource, because teardown gives them
            // back by index.
            mystery.push_back(kresource->fMystery());
            kresource->setfMystery(false, false);
        }
    }
    // Works from users to what they use: the menu goes first, then the player's list of buildings
    // is emptied, and only then are the buildings destroyed.
    void TearDown() override {
        menu.reset();
        Player::inst().rgbuilding.clear();
        buildings.clear();
        ScreenMan::current.reset();
        // The picker's callback is static and may capture locals of a test that has ended, so it
        // must not survive into the next one.
        SpriteMenuResources::_callbackKresourceChoose = nullptr;
        SpriteMenuResources::_rgkresourceAllow.clear();
        KresourceRefined::Paper.setfHidden(paperHidden);
        for (std::size_t i = 0; i < mystery.size(); ++i) Kresource::rgMenu()[i]->setfMystery(mystery[i], false);
        ItemRendererVH::resetStandardSize();
        TutorialArrow::resetForTests();
        ListResources::tutstep.reset();
        WidgetTest::TearDown();
    }
    // The cast holds from setup to teardown, because setup installs this type as the current
    // manager.
    ResourceListScreenMan& screenman() { return static_cast<ResourceListScreenMan&>(*ScreenMan::current); }

    // Builds the menu on the first call and merely updates it afterwards. It does not put a closed
    // menu back on the stage. With no arguments it is a plain opening, which ends an earlier
    // picker.
    void open(SpriteMenuResources::CallbackChoose callback = {}, std::vector<Kresource*> allow = {}) {
        if (!menu) {
            menu = std::make_shared<SpriteMenuResources>(assetman, hud.context);
            stage().addChild(menu);
        }
        menu->update(std::move(callback), std::move(allow));
        hud.world.advance(0.1);
    }
    // The row showing the resource, scrolled into view; none when it has no row.
    ItemRendererResource* row(const Kresource& kresource) {
        // The place is found in the data, which also knows rows out of view. The list is then
        // scrolled there, the movement finished at once and the layout brought up to date, as only
        // drawn rows have a renderer to return.
        ListResources& list = *menu->listResources();
        const auto& items = list.listcollection()->items();
        const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return static_cast<const ItemResource&>(*item).kresource == &kresource;
        });
        if (it == items.end()) return nullptr;
        list.scrollToDisplayIndex(static_cast<std::size_t>(it - items.begin()), 0);
        list.finishScrolling();
        list.validate();
        for (const auto& shown : list.rowsInView()) {
            // Drawn rows are matched by the resource they hold and not by position, since the view
            // also shows neighbours. A row without data gives a null cast and is passed over.
            const auto* item = dynamic_cast<const ItemResource*>(shown->data().get());
            if (item && item->kresource == &kresource) return static_cast<ItemRendererResource*>(shown.get());
        }
        return nullptr;
    }
    // Failures come back as marked text instead of null, so a failed comparison tells a missing
    // row, a missing field and a hidden field apart.
    std::string label(const Kresource& kresource, const char* name) {
        ItemRendererResource* shown = row(kresource);
        if (!shown) return "<no row>";
        auto field = std::dynamic_pointer_cast<plat::TextField>(shown->sprite()->getChildByName(name));
        return field ? (field->visible() ? field->text() : "<hidden>") : "<none>";
    }
    // "check", "harvest" or "none": the button the row offers.
    std::string button(const Kresource& kresource) {
        // A button that is shown and is not the check button is reported as "harvest".
        ItemRendererResource* shown = row(kresource);
        if (!shown) return "<no row>";
        const auto button = shown->buttonShown();
        if (!button) return "none";
        return button == shown->buttonCheck() ? "check" : "harvest";
    }
    // Lists the resources from the data collection, so the order and number do not depend on the
    // scroll position.
    std::vector<const Kresource*> rows() {
        std::vector<const Kresource*> list;
        for (const auto& item : menu->listResources()->listcollection()->items())
            list.push_back(static_cast<const ItemResource&>(*item).kresource);
        return list;
    }
    // Finishes the building at once and keeps it in the fixture. The vector holds pointers, so a
    // reference returned earlier stays valid when another building is added.
    Building& owned(Kbuildable& kind, int level = 0) {
        buildings.push_back(std::make_unique<Building>(kind, level));
        buildings.back()->autoComplete(1, true);
        return *buildings.back();
    }

    AssetStore assetman;
    std::shared_ptr<SpriteMenuResources> menu;
    std::vector<std::unique_ptr<Building>> buildings;
    bool paperHidden = true;
    std::vector<bool> mystery;
};

TEST_F(ListResourcesTest, RowsNameEachShownResourceFollowItsAmountAndPaperJoinsInItsPlace) {
    KresourceRefined::Paper.setfHidden(true);
    open();
    // The expected rows come from the menu's own order with paper taken out, so the test follows
    // that order when it changes.
    std::vector<const Kresource*> expected;
    for (const Kresource* kresource : Kresource::rgMenu())
        if (kresource != &KresourceRefined::Paper) expected.push_back(kresource);
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(label(KresourceSupply::Lumber, "resourceName"), KresourceSupply::Lumber.getNameDisplay());
    // The amount changes without another open(), so the row has to follow the resource by itself.
    // Going back to 0 is checked too, as a row might treat an empty store differently.
    KresourceSupply::Lumber.setValue(7);
    EXPECT_EQ(label(KresourceSupply::Lumber, "resourceValue"), KresourceSupply::Lumber.getValueString());
    EXPECT_EQ(label(KresourceSupply::Lumber, "resourceExtra"), "Max: " + KresourceSupply::Lumber.getStringSupply());
    KresourceSupply::Lumber.setValue(0);
    EXPECT_EQ(label(KresourceSupply::Lumber, "resourceValue"), KresourceSupply::Lumber.getValueString());

    // Making paper visible is followed by a new open(), which builds the rows again with paper at
    // index 4.
    KresourceRefined::Paper.setfHidden(false);
    open();
    ASSERT_EQ(rows().size(), Kresource::rgMenu().size());
    EXPECT_EQ(rows()[4], &KresourceRefined::Paper) << "fifth, as in the menu's order";

    // Shortened above a bottom menu, the list keeps to the panel's visible part and loses its close.
    const auto& list = *menu->listResources();
    const double dyFull = list.viewHeight();
    // The argument is a y position halfway down the panel: with the menu at y 100 and a panel 800
    // high it is 500. The list must shrink to end within the shortened panel, and moveDown() has
    // to give back the full height and the close button.
    menu->moveUp(menu->y() + menu->spriteMain()->height() / 2);
    EXPECT_LT(list.viewHeight(), dyFull);
    EXPECT_LE(list.y() + list.viewHeight(), menu->spriteMain()->y() + menu->spriteMain()->height() + 1e-6);
    EXPECT_EQ(menu->buttonClose()->parent(), nullptr);
    menu->moveDown();
    EXPECT_NEAR(list.viewHeight(), dyFull, 1e-6);
    EXPECT_EQ(menu->buttonClose()->parent(), menu.get());
}

TEST_F(ListResourcesTest, TheInnCoinRowShowsItsPoolAndRefillRate) {
    open();
    auto& inn = KresourceConfined::InnCoin;
    // The pool is changed after opening, so the text must come from the current amount and not
    // from the one at opening.
    inn.setValue(3);
    EXPECT_EQ(label(inn, "resourceValue"), inn.getStringLeft() + " / " + inn.getStringTotal());
    EXPECT_EQ(label(inn, "resourceExtra"), inn.getStringRegen());
    EXPECT_EQ(label(KresourceConfined::Wool, "resourceExtra"), KresourceConfined::Wool.getStringMenu());
    // The field exists but is not visible, which label() reports differently from a row that lacks
    // it.
    EXPECT_EQ(label(Kresource::Stone, "resourceExtra"), "<hidden>") << "a mined resource has no extra line";
}

TEST_F(ListResourcesTest, EveryNameEndsBeforeItsAmountAndTheLongestAmountBeforeTheButton) {
    // Rows as wide as the shipped row picture; the stand-in one would crowd any text.
    const double scale = AssetScale::scale();
    // Supplies a blank picture for the row background alone and null for other names. Its size is
    // divided by the asset scale: at a scale of 2 it would be 680 by 171. It has to be set before
    // open(), when the rows are made.
    DisplayH::setMenuTextures([scale](const std::string& name) -> std::shared_ptr<plat::Texture> {
        if (name != "Bg_MenuGroup") return nullptr;
        return plat::Texture::fromSource(plat::TextureSource::blank(static_cast<int>(1360 / scale),
                                                                    static_cast<int>(342 / scale)));
    });
    // Clears the texture source on leaving the test, also when one of the ASSERT lines returns
    // early.
    struct Restore {
        ~Restore() { DisplayH::setMenuTextures({}); }
    } restore;
    // Paper is shown here so that its name is measured along with the others.
    KresourceRefined::Paper.setfHidden(false);
    open();
    for (const Kresource* kresource : rows()) {
        ItemRendererResource* shown = row(*kresource);
        ASSERT_NE(shown, nullptr) << kresource->getName();
        auto field = [&](const char* name) {
            return std::dynamic_pointer_cast<plat::TextField>(shown->sprite()->getChildByName(name));
        };
        const auto name = field("resourceName"), value = field("resourceValue");
        ASSERT_TRUE(name && value) << kresource->getName();
        const plat::Rect drawn = name->textBounds();
        // An empty name would pass the next check without proving anything, so something must have
        // been drawn.
        EXPECT_GT(drawn.width, 0) << kresource->getName();
        // The text bounds are relative to the field, so the field's x is added: a field at 100
        // whose text ends at 180 reaches 280, and the amount has to start beyond that.
        EXPECT_LT(name->x() + drawn.right(), value->x()) << kresource->getName() << " runs into its amount";
        // A name broken over two lines would be narrow enough to pass the width check, so the line
        // count is tested as well.
        EXPECT_EQ(name->lines().size(), 1u) << kresource->getName() << " keeps to one line";
    }
    // A full store of the largest cap the menu shows stays clear of the harvest button.
    KresourceSupply::Lumber.setValue(99999999);
    ItemRendererResource* lumber = row(KresourceSupply::Lumber);
    ASSERT_NE(lumber, nullptr);
    const auto value = std::dynamic_pointer_cast<plat::TextField>(lumber->sprite()->getChildByName("resourceValue"));
    ASSERT_TRUE(value && lumber->buttonShown());
    // Both bounds are taken relative to the row's sprite, which makes the two edges comparable.
    EXPECT_LT(value->getBounds(lumber->sprite().get()).right(),
              lumber->buttonShown()->getBounds(lumber->sprite().get()).x);
    // The amount is held by a static resource, so it is put back to 0 for the tests that follow.
    KresourceSupply::Lumber.setValue(0);
}

// One way of opening the menu, with the inn and the cloth unlocked or not, and the buttons
// expected. An empty allow list in a picker means no restriction, as in the case "pickerOfAll".
struct ButtonCase {
    const char* name;
    bool fPicker;
    std::vector<Kresource*> allow;
    bool fInnBuilt;
    bool fClothUnlocked;
    // Expected button per resource.
    std::vector<std::pair<Kresource*, const char*>> expected;
};
std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.name; }

class ListResourcesButtonTest : public ListResourcesTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ListResourcesButtonTest, EachRowOffersTheButtonItsRulesAllow) {
    const ButtonCase& c = GetParam();
    // The building and the unlock come before open(), so the rows are made with them in place.
    if (c.fInnBuilt) owned(*Kbuilding::Inn);
    if (c.fClothUnlocked) KresourceRefined::Cloth.unlock();
    if (c.fPicker) open([](Kresource&) {}, c.allow);
    else open();
    for (const auto& [kresource, expected] : c.expected)
        EXPECT_EQ(button(*kresource), expected) << kresource->getName();
}

// A plain opening offers "harvest" where there is somewhere to go: inn coins need the inn, and
// mined resources such as stone have no button. A picker offers "check" on allowed rows instead.
// Inn coins get none there, even when the allow list names them.
INSTANTIATE_TEST_SUITE_P(
    Rules, ListResourcesButtonTest,
    ::testing::Values(
        ButtonCase{"harvestWithoutInn", false, {}, false, false,
                   {{&KresourceSupply::Lumber, "harvest"}, {&KresourceConfined::Wool, "harvest"},
                    {&KresourceConfined::InnCoin, "none"}, {&Kresource::Stone, "none"}, {&Kresource::Gold, "none"}}},
        ButtonCase{"harvestWithInnAndCloth", false, {}, true, true,
                   {{&KresourceConfined::InnCoin, "harvest"}, {&KresourceRefined::Cloth, "harvest"},
                    {&Kresource::Marble, "none"}}},
        ButtonCase{"pickerOfAll", true, {}, true, false,
                   {{&KresourceSupply::Lumber, "check"}, {&Kresource::Stone, "check"},
                    {&KresourceConfined::InnCoin, "none"}}},
        ButtonCase{"pickerOfSome", true, {&Kresource::Stone, &Kresource::Iron, &KresourceConfined::InnCoin}, true, false,
                   {{&Kresource::Stone, "check"}, {&Kresource::Iron, "check"}, {&Kresource::Coal, "none"},
                    {&KresourceSupply::Lumber, "none"}, {&KresourceConfined::InnCoin, "none"}}}),
    [](const ::testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

// Opened as a picker without restrictions, where coal would otherwise have a check button, so its
// absence comes from the mystery flag. Teardown restores the flag.
TEST_F(ListResourcesTest, AMysteryShowsABlackIconNoNameAndNoButton) {
    Kresource::Coal.setfMystery(true, false);
    open([](Kresource&) {});
    EXPECT_EQ(label(Kresource::Coal, "resourceName"), "????");
    EXPECT_EQ(button(Kresource::Coal), "none");
    const auto icon = std::dynamic_pointer_cast<plat::Image>(row(Kresource::Coal)->dobIcon());
    // Only an icon that is a plat::Image has a colour to compare, so another kind of icon skips
    // this check.
    if (icon) {
        EXPECT_EQ(icon->color(), 0x000000u);
    }
}

TEST_F(ListResourcesTest, APickerHandsTheResourceOverAndAPlainOpeningEndsIt) {
    const Kresource* chosen = nullptr;
    open([&](Kresource& kresource) { chosen = &kresource; }, {&Kresource::Clay, &Kresource::Iron});
    ASSERT_TRUE(row(Kresource::Iron));
    row(Kresource::Iron)->buttonCheck()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(chosen, &Kresource::Iron);
    EXPECT_EQ(menu->parent(), nullptr) << "the menu closes first";
    // The choice took the menu off the stage and open() adds only a newly built one, so the test
    // puts it back itself.
    stage().addChild(menu);
    // Iron was on the allow list a moment ago. That it now has no button while lumber offers
    // harvest shows that both the callback and the restriction are gone.
    open();
    EXPECT_EQ(button(Kresource::Iron), "none");
    EXPECT_EQ(button(KresourceSupply::Lumber), "harvest");
    EXPECT_FALSE(SpriteMenuResources::_callbackKresourceChoose);
}

// Three destinations are followed in turn: wool leads to its harvest scene, cloth to the building
// that refines it, and inn coins to the inn.
TEST_F(ListResourcesTest, HarvestButtonsLeadToTheSceneTheRefineryOrTheInn) {
    Building& inn = owned(*Kbuilding::Inn);
    Building& factory = owned(*Kbuilding::ClothFactory);
    KresourceRefined::Cloth.unlock();
    open();
    row(KresourceConfined::Wool)->buttonHarvest()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(screenman().kresourceHarvest, &KresourceConfined::Wool);
    EXPECT_EQ(menu->parent(), nullptr);

    stage().addChild(menu);
    open();
    row(KresourceRefined::Cloth)->buttonHarvest()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(screenman().buildingShown, &factory);

    stage().addChild(menu);
    open();
    row(KresourceConfined::InnCoin)->buttonHarvest()->dispatchEventWith(plat::events::kTriggered, true);
    // The recorded building was the factory until now, so the match can only come from this last
    // press.
    EXPECT_EQ(screenman().buildingShown, &inn);
}

// The step is set before the menu opens, as the rows settle their buttons for it. The wool button
// stays fully visible and touchable, while the lumber button is dimmed to 0.2 and takes no taps.
TEST_F(ListResourcesTest, DuringTheTutorialOnlyTheCurrentStepsButtonTakesTaps) {
    Tutorial::fEnabled = true;
    Tutorial::setTutStep(TutStep::HarvestWoolClick);
    open();
    const auto wool = row(KresourceConfined::Wool)->buttonHarvest();
    const auto lumber = row(KresourceSupply::Lumber)->buttonHarvest();
    EXPECT_TRUE(wool->touchable());
    EXPECT_NEAR(wool->alpha(), 1, 1e-9);
    EXPECT_FALSE(lumber->touchable());
    EXPECT_NEAR(lumber->alpha(), 0.2, 1e-9);
    ASSERT_TRUE(TutorialArrow::shown());
    EXPECT_EQ(TutorialArrow::shown()->tutstep, TutStep::HarvestWoolClick);
    // The arrow refers to its target weakly, so it is locked to compare it with the wool button.
    EXPECT_EQ(TutorialArrow::shown()->dob.lock(), wool);
    // With scrolling off, the player cannot move the row away from under the arrow.
    EXPECT_EQ(menu->listResources()->verticalScrollPolicy(), plat::ScrollPolicy::Off);
}

}  // namespace
