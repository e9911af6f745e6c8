#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheevoManSpecial;
class ClickHelper;
class Currency;
class Kbuybag;
class Kresource;
class Kbuildable;
class Kstone;
class NotMan;
class SpecialPlayer;

// An event's rules and tables, made once per run when the event first starts. An event's own
// data fills its lists and hooks; the framework calls the hooks in the start's order.
class SpecialData {
public:
    // With fAddSharedPictures the pictures every event's HUD shares join the event's UI pictures.
    explicit SpecialData(bool fAddSharedPictures = false);
    virtual ~SpecialData();
    SpecialData(const SpecialData&) = delete;
    SpecialData& operator=(const SpecialData&) = delete;

    std::string stEvent;
    // The event's resources, stone kinds (in the event's order) and interface picture names.
    std::vector<Kresource*> rgkresource;
    std::vector<Kstone*> rgkstone;
    std::vector<std::string> rgsttextureUI;
    std::string nameTextureWorker = "elfsmall";
    // The title the event's code button shows, the codes it accepts as their salted digests
    // (CouponH::digest: the client never holds a code itself), and the currency one pays.
    std::string stCodeTitle;
    std::vector<std::string> rgstCode;
    double cCurrencyCodeRedeem = 5;
    // The position in rgstCode of the code typed, letter for letter; none as -1. Every digest is
    // compared whole, so the time taken tells nothing of how near a guess came.
    int indexCode(const std::string& typed) const;
    static constexpr std::size_t cCodeTypedMax = 64;

    // The event's own currency; none for an event whose stones take its place. What was bought
    // of it and not spent becomes gem stones at the finish.
    std::unique_ptr<Currency> currencyMain;
    void initCurrency(std::string name);

    // The products every event sells its bags under, by index: the six bags of the shop, then
    // the offer bag.
    struct BagProduct {
        const char* name;
        const char* stPrice;
        double dollars;
    };
    static constexpr std::array<BagProduct, 7> rgbagproduct = {{
        {"Special Event Micro Bag", "$1.99", 2},
        {"Special Event Mini Bag", "$4.99", 5},
        {"Special Event Novice Bag", "$9.99", 10},
        {"Special Event Pro Bag", "$19.99", 20},
        {"Special Event Mega Bag", "$49.99", 50},
        {"Special Event King Bag", "$99.99", 100},
        {"Special Event Offer Bag", "$4.99", 5},
    }};
    static constexpr std::size_t ibagproductOffer = 6;
    // The currency in each of the six bags, and in the offer bag.
    static constexpr std::array<int, 6> rgcCurrencyBag = {10, 30, 75, 200, 600, 1250};
    static constexpr int cCurrencyOffer = 75;

    // The event's shop, in its order; the offer bag is sold only by its dialog.
    std::vector<std::unique_ptr<Kbuybag>> rgkbuybag;
    Kbuybag* kbuybagOfferCurrency = nullptr;
    // The offer bag and six currency bags over the shared products, under the names given.
    void initBuyBag(const std::array<std::string, 6>& rgnameShown);
    // The event's bag sold under the product id; none when the event sells none.
    Kbuybag* kbuybagFromProductId(std::string_view stid) const;
    // The longest exploration trip, in milliseconds.
    double timeleftExploreMax = timeleftExploreMaxStart;
    static constexpr double timeleftExploreMaxStart = 432'000'000;
    // The event's update counter behind its Updates badge.
    std::unique_ptr<NotMan> notman;
    // The event's achievements; none for an event without.
    std::unique_ptr<CheevoManSpecial> cheevoman;

    // The rating at the finish: the goal the player reached against the thresholds of
    // rgcvalueLevel, lowest first; each threshold reached is one level, at least 1.
    std::string stGoal;
    std::vector<double> rgcvalueLevel;
    virtual double valueGoal() const { return 0; }
    virtual int getLevelEvent() const;
    // What the event's mascot says at the finish for the rating.
    virtual std::vector<std::string> linesFinish(int /*rating*/) const { return {}; }

    // The event's own resource icons, a picture set of that folder and count on the asset server
    // (plain pictures only) that serves every resource kind while the event runs; empty for an
    // event whose resources show the base game's icons.
    std::string stFolderIcons;
    int cIcons = 0;
    // Likewise the event's own stone pictures, by picture index: empty for an event whose stones
    // are the base game's.
    std::string stFolderStones;
    int cStones = 0;

    // The event's sounds and music fetched with its download pass, as paths on the asset server.
    virtual std::vector<std::string> getAllUrlsSound() const { return {}; }
    // One of the event's own sounds: its file below the asset server's "sound/" folder, or its
    // "music/" folder for music, and how loud it plays.
    struct Sound {
        std::string file;
        double volume = 0.7;
        bool fMusic = false;
    };
    // The event's sound of that name; none for a name the event does not know.
    virtual std::optional<Sound> getSound(std::string_view /*name*/) const { return std::nullopt; }

    // The event's UI pictures hold a logo for the home screen.
    bool fHasLogo() const;

    // None until the framework hands the player over.
    SpecialPlayer* getSpecialPlayer() const { return _specialplayer; }
    virtual void setSpecialPlayer(SpecialPlayer& specialplayer) { _specialplayer = &specialplayer; }
    // The event's click rules; the empty rules until the event installs its own.
    ClickHelper& getClickHelper() const;
    void setClickHelper(ClickHelper& clickhelper) { _clickhelper = &clickhelper; }
    // The event's stone of that name, for its record; null when the event has none.
    Kstone* getKstoneFromName(const std::string& name) const;
    // The event's own building kind of that name, which the base game's list does not hold; null
    // when the event has none.
    virtual Kbuildable* getKbuildableFromName(const std::string& /*name*/) const { return nullptr; }

    // The start, after the record is loaded and the download pass is over.
    virtual void init() {}
    // A later entry in the same run.
    virtual void initAgain() {}
    // Leaving the event: its pictures can go.
    virtual void reset() {}
    // "Reset Game" of the event (fFullReset) or a change of account: the limits of the data,
    // then the player's reset.
    virtual void resetProgress(bool fFullReset = true, bool fDifferentAccount = false);
    // What an accepted code gives: cCurrencyCodeRedeem earned currency, and the player is told.
    virtual void codeRedeem();

private:
    SpecialPlayer* _specialplayer = nullptr;
    ClickHelper* _clickhelper = nullptr;
};
