#pragma once
#include <memory>

#include "view/menu/SpriteMenuBackground.h"

namespace plat {
class TextField;
}  // namespace plat
class ListWorkers;
class TimeLeft;

// The workers menu: every job the workers can be put on, each with its worker chooser, a filter by
// worker kind, Remove All (every worker of every job goes home, filtered out or not), Stats, and
// what the placed workers cost in coin each second, rewritten every second while coin or the
// longest job lasts and after every change made here.
class SpriteMenuWorkers : public SpriteMenuBackground {
public:
    SpriteMenuWorkers(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);
    ~SpriteMenuWorkers() override;

    // Rebuilds the rows from the current jobs.
    void reinit() override;
    void dispose() override;

    const std::shared_ptr<ListWorkers>& listWork() const { return _listWork; }
    const std::shared_ptr<plat::TextField>& textfieldCoin() const { return _textfieldCoin; }
    const std::shared_ptr<plat::Button>& buttonRemoveAll() const { return _buttonRemoveAll; }
    const std::shared_ptr<plat::Button>& buttonStats() const { return _buttonStats; }
    std::string typeName() const override { return "SpriteMenuWorkers"; }

private:
    void onChangeWorkers();
    void onRemoveAll();
    void writeCoin();
    void restartCountdown();

    std::shared_ptr<ListWorkers> _listWork;
    std::shared_ptr<plat::TextField> _textfieldCoin;
    std::shared_ptr<plat::Button> _buttonRemoveAll;
    std::shared_ptr<plat::Button> _buttonStats;
    std::unique_ptr<TimeLeft> _timeleft;
};
