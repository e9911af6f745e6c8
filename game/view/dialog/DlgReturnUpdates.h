#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat
class ListRetUpdates;
class Workable;

// The welcome-back summary: how long the player was away, the coin paid to the workers meanwhile
// and a row for every workable that changed, each with what it did and its workers. A catch-up
// opens it before anything advances (so the coin it records is the coin before), the workables
// add their rows while they catch up, and the catch-up then shows it after more than 300 s away
// or drops it. Rows come only while a summary is being filled, so nothing piles up in between.
// At most one summary exists: opening one closes the one before. The dialog itself is made when
// it is shown, since at start-up the catch-up runs before the dialog pictures are there.
class DlgReturnUpdates : public Dlg {
public:
    // The summary being filled by a catch-up.
    struct Summary {
        double dtickAway = 0;
        double coinBefore = 0;  // read before anything advanced
        std::vector<const Workable*> rgworkable;
    };

    // The width a row lays its information out in, at the large asset scale.
    static constexpr double dxWidthItem = 450;
    static constexpr double secondsAwayMin = 300;

    // The summary being filled, none between catch-ups.
    static inline std::optional<Summary> summary;
    // The summary shown (or waiting for its pictures to show), none when closed.
    static inline std::shared_ptr<DlgReturnUpdates> inst;

    // A catch-up begins: a new, empty summary of dtickAway milliseconds away.
    static void open(double dtickAway);
    // A workable changed while it caught up; each workable gets one row, in the order they came.
    static void addItem(const Workable& workable);
    // The catch-up ended after a long absence: shows the summary when it has rows, once its
    // panel and the HUD's pictures are there.
    static void showInst();
    // The catch-up ended after a short absence: no summary.
    static void closeInst();

    // "Welcome back! You've been gone for ...".
    static std::string stTitle(double dtickAway);
    // The coin lines, empty when the coin did not change.
    static std::string stCoin(double coinBefore, double coinNow);

    explicit DlgReturnUpdates(Summary summary);

    const std::vector<const Workable*>& rgworkable() const { return _summary.rgworkable; }
    const std::shared_ptr<plat::TextField>& textfieldCoin() const { return _textfieldCoin; }
    const std::shared_ptr<ListRetUpdates>& list() const { return _list; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    void close() override;
    std::string typeName() const override { return "DlgReturnUpdates"; }

private:
    Summary _summary;
    std::shared_ptr<plat::TextField> _textfieldCoin;
    std::shared_ptr<ListRetUpdates> _list;
    std::shared_ptr<plat::Button> _buttonOkay;
};
