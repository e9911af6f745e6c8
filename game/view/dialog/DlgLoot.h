#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

class Loot;
class TouchBounce;
namespace plat {
class Button;
class DisplayObject;
class Image;
class TextField;
}  // namespace plat

// One row of the combined reveal: an item's picture, its count ("x0" at first) and its name. It
// stays hidden until its first credit.
class SpriteLootLabel : public plat::Sprite {
public:
    SpriteLootLabel(const Loot& loot, double width);
    void setPicture(std::shared_ptr<plat::DisplayObject> dob);
    void addCount(int count);
    int count() const { return _count; }
    const std::shared_ptr<plat::TextField>& textfieldCount() const { return _textfieldCount; }
    const std::shared_ptr<plat::TextField>& textfieldName() const { return _textfieldName; }
    std::string typeName() const override { return "SpriteLootLabel"; }

    static constexpr double dyRow = 290;

private:
    int _count = 0;
    std::shared_ptr<plat::TextField> _textfieldCount;
    std::shared_ptr<plat::TextField> _textfieldName;
};

// The full-screen show of loot that already belongs to the player: everything is collected and
// saved before any picture is asked for, so stopping the game during the show loses nothing.
// One by one, each tap on the container throws out one item, names it and flies it to its
// place; combined, a tap empties the container into a tally of rows and "Okay" ends the show.
// Closing opens the found dialogs of the artifacts among the loot and then starts the stone
// explanations that waited for the reveal.
class DlgLoot : public Dlg {
public:
    using RgLoot = std::vector<std::shared_ptr<Loot>>;
    using DobCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Hands the container's picture to its callback, now or later.
    using FunctionDob = std::function<void(DobCallback)>;

    struct Options {
        double scaleDob = 1;
        bool fCombineItems = true;
        // How many items one step of a combined run takes at most.
        int valueGrouped = 1;
        // Default: "Congrats!" over "Let's see what you got...".
        std::optional<std::string> stTitle;
        bool fDisableClickAfterOnce = false;
        // Runs once the loot is granted and saved, before anything shows.
        std::function<void()> callbackAdded;
        // The loot is already the player's and saved, as a command that opened it left it.
        bool fGranted = false;
    };

    // Grants and saves the loot unless it is granted already, then shows the reveal.
    static std::shared_ptr<DlgLoot> show(FunctionDob functionDobMain, RgLoot rgloot, Options options);
    DlgLoot(FunctionDob functionDobMain, RgLoot rgloot, Options options);
    ~DlgLoot() override;

    void close() override;
    // Whether a reveal is on screen, which a stone's explanation waits for.
    static bool fRevealing() { return _cRevealing > 0; }

    // Where the reveal's one-by-one choice comes from: tests fix it, else each reveal draws it from
    // the game's seeded source.
    static inline std::optional<std::minstd_rand::result_type> seedPick;

    const RgLoot& rglootLeft() const { return _rgloot; }
    const std::shared_ptr<plat::DisplayObject>& dobMain() const { return _dobMain; }
    const std::shared_ptr<plat::TextField>& textfieldTitle() const { return _textfieldTitle; }
    const std::shared_ptr<plat::TextField>& textfieldName() const { return _textfieldName; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    const SpriteLootLabel* row(const std::string& name) const;
    bool fFinished() const { return _fFinished; }
    std::string typeName() const override { return "DlgLoot"; }

    static constexpr double dyCombinedBelow = 500;
    static constexpr double dyRise = 500;
    static constexpr double dxyJitter = 30;
    static constexpr double secondsRise = 0.4;
    static constexpr double secondsFlyToRow = 1.5;
    static constexpr double secondsCredit = 1.2;
    static constexpr double secondsFadeOut = 4;
    static constexpr int cFloatLegs = 3;

protected:
    // Collects, saves and shows; called once, right after construction.
    void open();
    bool fClosed() const { return _fClosed; }
    // Runs when the last item has been taken; a subclass may add a step of its own before it
    // calls finishNow, which puts up the end of the show.
    virtual void checkExtraOnFinish(std::function<void()> finishNow) { finishNow(); }
    // More items, already the player's, thrown out in a combined run of their own.
    void showMore(const RgLoot& more);

private:
    // A combined run over whatever is left.
    void onTouchCombine();
    void onDobMain(std::shared_ptr<plat::DisplayObject> dob);
    void onTouch();
    void step();
    void finish();
    // Closes, then lets the waiting explanations start.
    void closeAndRelease();
    void launch(const std::shared_ptr<Loot>& loot, int credit);
    void onRisen(const std::shared_ptr<plat::DisplayObject>& dob, const Loot& loot, int credit);
    void showName(const std::string& name);
    void flyToEnd(const std::shared_ptr<plat::DisplayObject>& dob, const Loot& loot);
    void flyToRow(const std::shared_ptr<plat::DisplayObject>& dob, const std::string& name, int credit);
    SpriteLootLabel& rowFor(const Loot& loot);
    void layoutRows();

    FunctionDob _functionDobMain;
    RgLoot _rgloot;
    // The whole list as it came, for the artifacts' dialogs at the close.
    RgLoot _rglootAll;
    Options _options;
    PowerStoneHold _hold;
    std::minstd_rand _pick;
    std::shared_ptr<plat::DisplayObject> _dobMain;
    std::unique_ptr<TouchBounce> _bounce;
    std::shared_ptr<plat::Image> _imageArrow;
    std::shared_ptr<plat::TextField> _textfieldTitle;
    std::shared_ptr<plat::TextField> _textfieldName;
    std::shared_ptr<plat::Button> _buttonOkay;
    std::map<std::string, std::shared_ptr<SpriteLootLabel>> _mpname_sprite;
    // Rows in the order their names first came.
    std::vector<std::shared_ptr<SpriteLootLabel>> _rgrow;
    bool _fFinished = false;
    bool _fClosed = false;
    bool _fRevealing = false;
    static inline int _cRevealing = 0;
};
