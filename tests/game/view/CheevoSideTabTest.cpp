#include "view/CheevoSideTab.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WidgetWorld.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/Condition.h"
#include "data/building/Kbuilding.h"
#include "platform/display/Button.h"
#include "view/SpriteCheevo.h"

namespace {

// The shipped list in the base game's manager, and a side tab for it on the HUD's stage.
class CheevoSideTabTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Kbuilding::init();
        man().resetForTests();
        CheevoDaily::clear();
        Tutorial::fEnabled = false;
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file((std::string(GAME_SOURCE_DIR) + "/content/app/xml/achievements.xml").c_str()));
        ASSERT_TRUE(man().loadList({doc}));
        tab = std::make_shared<CheevoSideTab>(man(), false);
        stage().addChild(tab);
        tab->enable();
    }
    void TearDown() override {
        CheevoSideTab::fKeepClosed = false;
        tab->removeFromParent(true);
        tab.reset();
        man().resetForTests();
        WidgetTest::TearDown();
    }
    static CheevoMan& man() { return Cheevo::cheevomanDefault(); }

    std::shared_ptr<CheevoSideTab> tab;
};

TEST_F(CheevoSideTabTest, ACardWhoseConditionIsMetAlreadyShowsItsCollectButtonAtOnce) {
    Cheevo& certificate = *man().getByName("VH Certificate");
    SpriteCheevo card(certificate, {});
    EXPECT_TRUE(certificate.fCompleted()) << "no completion event: the tutorial is off already";
    ASSERT_TRUE(card.buttonCollect());
    SpriteCheevo open(*man().getByName("Sealegs"), {});
    EXPECT_FALSE(open.buttonCollect());
}

TEST_F(CheevoSideTabTest, ACompletionOpensTheDrawerUnlessItIsKeptClosed) {
    CheevoSideTab::fKeepClosed = true;
    KresourceSupply::Lumber.harvestValue(50);
    EXPECT_TRUE(man().getByName("Lumberjack")->fCompleted());
    EXPECT_FALSE(tab->fOpen());
    CheevoSideTab::fKeepClosed = false;
    tab->reset();
    man().getByName("Lumberjack")->setFCompleted(false);
    man().getByName("Lumberjack")->condition()->beginListeners();
    KresourceSupply::Lumber.harvestValue(1);
    EXPECT_TRUE(tab->fOpen());
}

TEST_F(CheevoSideTabTest, TheCollectButtonCollectsOnceAndTheNextTakesTheCardsPlace) {
    KresourceSupply::Lumber.harvestValue(50);
    tab->reset();
    SpriteCheevo* lumberjack = nullptr;
    std::function<void(plat::DisplayObject&)> find = [&](plat::DisplayObject& dob) {
        if (auto* card = dynamic_cast<SpriteCheevo*>(&dob); card && card->cheevo().name() == "Lumberjack") lumberjack = card;
        if (auto* container = dynamic_cast<plat::DisplayObjectContainer*>(&dob))
            for (int i = 0; i < container->numChildren(); ++i) find(*container->getChildAt(i));
    };
    tab->open();
    find(*tab);
    ASSERT_TRUE(lumberjack);
    ASSERT_TRUE(lumberjack->buttonCollect());
    const double before = KresourceSupply::Lumber.getValue();
    auto button = lumberjack->buttonCollect();
    button->dispatchEventWith(plat::events::kTriggered);
    button->dispatchEventWith(plat::events::kTriggered);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), before + 200, 1e-9) << "granted once";
    EXPECT_TRUE(man().getByName("Lumberjack")->fCollected());
    EXPECT_EQ(man().rgCurrent().back()->name(), "VH Certificate");
}

}  // namespace
