#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/worker/WorkerCommands.h"
#include "view/dialog/Dlg.h"

namespace plat {
class Button;
class TextField;
class ToggleGroup;
}  // namespace plat
class Kworker;
class SpriteSelectorWork;

// Spends the player's pending worker level-ups on the kind they pick, 1, 10 or 100 at a time, and
// for gems puts every kind back at level 1 with the spent levels returned to the pool.
class DlgWorkerLevelup : public Dlg {
public:
    static constexpr std::array<int, 3> rgcLevelup{1, 10, 100};
    static constexpr int cGemReset = WorkerCommands::cGemBuyBack;
    static constexpr double secondsCoinHeld = WorkerCommands::secondsCoinHeld;

    static std::shared_ptr<DlgWorkerLevelup> show();
    DlgWorkerLevelup();

    // One tile per kind, in the kinds' order.
    const std::vector<std::shared_ptr<SpriteSelectorWork>>& rgtile() const { return _rgtile; }
    const std::shared_ptr<plat::ToggleGroup>& togglegroup() const { return _togglegroup; }
    const std::array<std::shared_ptr<plat::Button>, 3>& rgbuttonLevelup() const { return _rgbuttonLevelup; }
    const std::shared_ptr<plat::Button>& buttonReset() const { return _buttonReset; }
    const std::shared_ptr<plat::TextField>& textfieldPool() const { return _textfieldPool; }
    std::string typeName() const override { return "DlgWorkerLevelup"; }

    // The question before levelling a kind whose workers are on jobs.
    static std::string stquestionLevelup(const Kworker& kworker);

private:
    void levelup(int c);
    void applyLevelup(Kworker& kworker, int c);
    void askReset();
    void reset();
    void refresh();

    std::shared_ptr<plat::ToggleGroup> _togglegroup;
    std::vector<std::shared_ptr<SpriteSelectorWork>> _rgtile;
    std::array<std::shared_ptr<plat::Button>, 3> _rgbuttonLevelup;
    std::shared_ptr<plat::Button> _buttonReset;
    std::shared_ptr<plat::Button> _buttonDone;
    std::shared_ptr<plat::TextField> _textfieldPool;
};
