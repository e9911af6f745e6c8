#pragma once
#include "data/PlayerFixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "data/Kfont.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "support/ShippedLanguage.h"

// A new game with the shipped language file read, so benefit texts read as the player sees
// them; the string table and the number style are put back afterwards.
class BenefitTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_EQ(_language.load(), "");
    }
    void TearDown() override {
        Kfont::style = NumberStyle{};
        PlayerTest::TearDown();
    }

private:
    ShippedLanguage _language;
};

// As above, with the sounds the hub is asked to play collected in order.
class BenefitSoundTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        DispatcherHooks hooks;
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
    }

    std::vector<std::string> sounds;
};

// As BenefitTest, with the building and ship catalogues wired as start-up wires them.
class CatalogueTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        Kbuilding::init();
        Kship::init();
    }
};
