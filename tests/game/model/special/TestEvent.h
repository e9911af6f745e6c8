#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Ktimespecial.h"
#include "data/Currency.h"
#include "data/SaveFields.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/stones/Kstone.h"
#include "helpers/CouponH.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"

// A tiny seasonal event, built apart from the game as every event is: it registers its row with
// the framework and keeps one number of its own, its candies, which its workers make while the
// player is away. Its currency, Sparks, comes in the shared currency bags and for its two codes,
// "SPARKLE" and "Glow". Each step the framework takes is written to `steps`, with "+" when kind tables
// were redirected to the event's lists at that moment.
class TestEvent {
public:
    std::vector<std::string> steps;
    // Set the download pass's continuation aside instead of running it, as a real pass does
    // until its files are on the device.
    bool fHoldDownload = false;
    std::function<void()> downloadDone;

    class Data : public SpecialData {
    public:
        explicit Data(TestEvent& event) : SpecialData(true), _event(event) {
            stEvent = "Test Event";
            stGoal = "Candies";
            rgcvalueLevel = {0, 100, 1000};
            rgkstone = {&KstoneOther::Gem, &KstoneOther::Sheep};
            initCurrency("Sparks");
            initBuyBag({"Pinch of Sparks", "Pouch of Sparks", "Jar of Sparks", "Crate of Sparks", "Cart of Sparks",
                        "Hoard of Sparks"});
            stCodeTitle = "Spark";
            rgstCode = {CouponH::digest("SPARKLE"), CouponH::digest("Glow")};
            _event.step("data");
        }
        // The candies made are the event's goal.
        double valueGoal() const override;
        std::vector<std::string> linesFinish(int rating) const override {
            return {"You made me " + std::to_string(rating) + " kinds of happy!"};
        }
        void setSpecialPlayer(SpecialPlayer& specialplayer) override {
            SpecialData::setSpecialPlayer(specialplayer);
            _event.step("setSpecialPlayer");
        }
        void init() override { _event.step("init"); }
        void initAgain() override { _event.step("initAgain"); }
        void reset() override { _event.step("reset"); }

    private:
        TestEvent& _event;
    };

    class Player : public SpecialPlayer {
    public:
        Player(TestEvent& event, SpecialData& data) : SpecialPlayer(&data), _event(event) { _event.step("player"); }
        double cCandy = 0;
        // Candies a worker makes each second away.
        static constexpr double cCandyPerSecond = 2;

        SaveObject getObjectSave() const override {
            SaveObject record = SpecialPlayer::getObjectSave();
            fields().write(*this, record);
            return record;
        }
        void loadFromObject(const SaveObject& record) override {
            SpecialPlayer::loadFromObject(record);
            fields().read(*this, record);
            _event.step("load");
        }
        void triggerFirstTime() override { _event.step("firstTime"); }
        static const SaveFields<Player>& fields() {
            using F = SaveFields<Player>;
            static const F table({F::number("cCandy", &Player::cCandy).in(SaveGroup::Amount).nullRefused()});
            return table;
        }

    protected:
        void updateSinceSave(double seconds) override {
            cCandy += seconds * cCandyPerSecond;
            _event.step("catchUp");
        }

    private:
        TestEvent& _event;
    };

    // The event's calendar window and its row, registered with the framework; its finish grants
    // the Christmas Bells, 10 gem stones a level.
    Ktimespecial period{"test_event", [](int year) {
                            return Ktimespecial::Window{Ktimespecial::dateLocalMidnight(year, 3, 1),
                                                        Ktimespecial::dateLocalMidnight(year, 3, 15)};
                        }};
    Kspecialevent row{"test", &period, "Test Event", &KartifactLevel::XmasBells};

    // With fOwnHooks the event answers the framework's download pass and HUD itself; without, the
    // game's own hooks do, as in the running game.
    explicit TestEvent(bool fOwnHooks = true) : _fOwnHooks(fOwnHooks) {
        row.setPlugin({[this] { return std::make_unique<Data>(*this); },
                       [this](SpecialData& data) { return std::make_unique<Player>(*this, data); },
                       [](const SaveObject& record) { return Player::fields().check(record); }});
        if (!fOwnHooks) return;
        SpecialEventHooks hooks;
        hooks.downloadPass = [this](const Kspecialevent&, std::function<void()> done) {
            step("download");
            if (fHoldDownload) downloadDone = std::move(done);
            else done();
        };
        hooks.addUI = [this](Kspecialevent&) { step("addUI"); };
        Kspecialevent::setHooks(std::move(hooks));
    }
    ~TestEvent() {
        row.discard();
        if (_fOwnHooks) Kspecialevent::setHooks({});
    }
    TestEvent(const TestEvent&) = delete;
    TestEvent& operator=(const TestEvent&) = delete;

    Player* player() const { return dynamic_cast<Player*>(row.specialplayer); }
    Data* data() const { return dynamic_cast<Data*>(row.specialdata()); }

    void step(const std::string& name) { steps.push_back(name + (Kspecialevent::fOverrideInit ? "+" : "")); }

private:
    bool _fOwnHooks;
};

inline double TestEvent::Data::valueGoal() const {
    const auto* player = dynamic_cast<const Player*>(getSpecialPlayer());
    return player ? player->cCandy : 0;
}
