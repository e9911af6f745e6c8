#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"

class AttrB;
class Dlg;
class SpriteSelector;
namespace plat {
class ToggleGroup;
}

// One row of a chooser: a choice tile per benefit in one radio group, three tiles to a line, each
// line centred in the dialog. The group selects the first tile; the pick is read back from the
// group, whose selected tile is named by its place in the row. A change of the pick clicks until
// the chooser stops listening, which its close does.
class ChoiceTiles {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    // Which benefits show their caption alone.
    using FTextOnly = std::function<bool(const AttrB&)>;
    static constexpr std::size_t cPerLine = 3;

    ChoiceTiles() = default;
    // Adds the tiles at the dialog's cursor, below whatever it holds so far.
    ChoiceTiles(Dlg& dlg, plat::ToggleGroup& togglegroup, const RgAttrB& rgattrb, const FTextOnly& fTextOnly = {});

    // Lays tiles out three to a line below the dialog's content, each line centred and no wider
    // than the panel allows.
    static void addLines(Dlg& dlg, const std::vector<std::shared_ptr<SpriteSelector>>& tiles, int dyPad = 10);
    // The place in the row of the group's selected tile (0 with none selected).
    static std::size_t iSelected(const plat::ToggleGroup& togglegroup);
    const std::vector<std::shared_ptr<SpriteSelector>>& tiles() const { return _tiles; }
    void stopListening() { _listenerClick.reset(); }

private:
    std::vector<std::shared_ptr<SpriteSelector>> _tiles;
    plat::ScopedListener _listenerClick;
};
