#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class TextField;
}
class Kleaderboard;

// A row item of the leaderboard list, as the server sent it.
struct ItemLeader : ItemVH {
    double score = 0;
    // From 0 for the first row of the board.
    long long place = 0;
    std::string name;
    Kleaderboard* kleaderboard = nullptr;
};

// A score's row: the place in large numbers where other rows have their picture, the player's
// name above the score. Names show as plain text, as typed. Not tappable.
class ItemRendererListLeader : public ItemRendererVH {
public:
    explicit ItemRendererListLeader(AssetStore& assetman);

    const std::shared_ptr<plat::TextField>& labelRank() const { return _labelRank; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelScore() const { return _labelScore; }
    std::string typeName() const override { return "ItemRendererListLeader"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;

private:
    std::shared_ptr<plat::TextField> _labelRank;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelScore;
};
