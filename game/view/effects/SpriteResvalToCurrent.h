#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/ResVal.h"
#include "platform/display/Sprite.h"

class SpriteValueChange;

// A column under the caption "Current" with one value counter per amount, in list order: each
// counts its amount into what the player holds now (or, for an amount that raises a pool, into
// the pool's maximum). The rows are built as their icons arrive, which the game has loaded by the
// time this is shown, so the caller can measure the column at once.
class SpriteResvalToCurrent : public plat::Sprite {
public:
    SpriteResvalToCurrent(std::vector<ResVal> rgresvalToAdd, int width);

    // Plays the counting sound, counts every row at once and calls back once the last row is done.
    void animate(std::function<void()> callback);

    // The rows in list order; a row whose icon has not arrived is null.
    const std::vector<std::shared_ptr<SpriteValueChange>>& rows() const { return _rgrow; }
    std::string typeName() const override { return "SpriteResvalToCurrent"; }

private:
    void buildRow(std::size_t i);
    void layOut();

    std::vector<ResVal> _rgresval;
    int _width;
    double _dyCaption = 0;
    std::vector<std::shared_ptr<SpriteValueChange>> _rgrow;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
