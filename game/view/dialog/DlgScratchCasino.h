#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/building/ScratchCard.h"
#include "view/dialog/Dlg.h"

class Building;
class BuildPhaseScratchCard;
class ScratchImage;
class SpriteSelector;
namespace plat {
class Button;
}

// A casino level's scratch card: four hidden base rewards over four hidden multipliers. The
// first stroke on a tile picks it and writes the pick into the level at once, so leaving the game
// half-way never gives another card; a second look at the card shows what was picked. Once both
// rows are scratched open the card shows what every tile held and offers "Collect" and a redraw.
// It has no close button.
class DlgScratchCasino : public Dlg {
public:
    // After the second row is scratched open the player has a moment to see it before the rest.
    static constexpr double secondsEnd = 1;
    static constexpr double alphaSubdued = 0.4;

    // Builds the card of the level and shows it.
    static std::shared_ptr<Dlg> show(BuildPhaseScratchCard& buildphase, Building& building);
    DlgScratchCasino(BuildPhaseScratchCard& buildphase, Building& building);

    // A tile: what it holds, a yellow tile that only shows, under the cover that the finger rubs away.
    struct Item {
        std::shared_ptr<plat::Sprite> sprite;
        std::shared_ptr<SpriteSelector> content;
        std::shared_ptr<ScratchImage> cover;
    };
    struct Row {
        std::vector<Item> rgitem{};
        // The tile scratched open; -1 while none.
        int iChosen = -1;
        int (BuildPhaseScratchCard::*getPick)() const;
        bool (*pick)(BuildPhaseScratchCard&, int);
        // Each tile's name on the stage.
        const char* nameTile;
    };
    const Row& rowReward() const { return _rowReward; }
    const Row& rowMult() const { return _rowMult; }
    const ScratchCard& card() const { return _card; }
    const std::shared_ptr<plat::Button>& buttonCollect() const { return _buttonCollect; }
    const std::shared_ptr<plat::Button>& buttonRedo() const { return _buttonRedo; }

    void close() override;
    std::string typeName() const override { return "DlgScratchCasino"; }

private:
    void addRow(Row& row, const std::string& stCaption,
                const std::function<std::shared_ptr<SpriteSelector>(std::size_t)>& makeContent);
    void restore(Row& row);
    void onSelect(Row& row, std::size_t i);
    void onComplete(Row& row, std::size_t i);
    void subdue(Item& item);
    void endCardSoon();
    void endCard();
    void collect();
    void redo();

    BuildPhaseScratchCard& _buildphase;
    Building& _building;
    ScratchCard _card;
    Row _rowReward;
    Row _rowMult;
    std::shared_ptr<plat::Button> _buttonCollect;
    std::shared_ptr<plat::Button> _buttonRedo;
    bool _fRedoFree;
    bool _fEnding = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
