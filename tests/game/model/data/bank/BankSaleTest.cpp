/*
 * Checks that selling the city closes a running bank deposit: 1000 Stone are deposited, the clock
 * moves three hours, and the sale, once confirmed, must credit deposit and interest before it
 * scales the resources down.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/NewGamePlusFixture.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "helpers/TimeHelper.h"

namespace {

constexpr double kStart = 20'000 * TimeHelper::dtickDay;

class BankSaleTest : public NewGamePlusFixture {
protected:
    void confirm() {
        ASSERT_EQ(told->questions.size(), 1u);
        // Taken off the queue before it runs, so the answered question is gone whatever the
        // callback does.
        auto yes = std::move(told->questions.front().first);
        told->questions.pop_front();
        yes();
    }
};

TEST_F(BankSaleTest, ASoldBankPaysOutItsDepositWithTheInterestSoFarBeforeItGoes) {
    TimeHelper::setDateServer(kStart);
    NewGamePlus::initNewGamePlus(3);
    Kbuildable& bankPlus = *Kbuildable::fromName("Bank+");
    Building building(bankPlus, 0);
    auto& level = dynamic_cast<BuildPhaseBank&>(*bankPlus.getRgbuildPhase().front());
    Kresource::Stone.setValue(1000);
    level.getBankData().saveResource(Kresource::Stone, 1000);
    TimeHelper::setDateServer(kStart + 3 * TimeHelper::dtickHour);

    NewGamePlus::sell(1, {});
    confirm();

    EXPECT_FALSE(level.getBankData().fHasData());
    // 1000 plus 250 interest gives 1250, which the sale divides by a million.
    EXPECT_NEAR(Kresource::Stone.getValue() * 1e6, 1250, 1e-6) << "the deposit and a quarter, then divided";
}

}  // namespace
