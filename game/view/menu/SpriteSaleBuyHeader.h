#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class TextField;
}

// The shop's sale header: while a flash sale runs, a panel telling that every bag holds twice its
// gems until the time shown runs out, the biggest bag's picture at either side; otherwise empty.
// The menus make a new one as a sale begins or ends.
class SpriteSaleBuyHeader : public plat::Sprite {
public:
    // dxWidth: the width the panel takes, its frame included.
    explicit SpriteSaleBuyHeader(double dxWidth);

    // A new header in place of old (none: no header yet) behind everything else of the menu,
    // centred on its width, its bottom at yBottom.
    static std::shared_ptr<SpriteSaleBuyHeader> replaceIn(plat::DisplayObjectContainer& menu,
                                                          const std::shared_ptr<SpriteSaleBuyHeader>& old, double yBottom);

    const std::shared_ptr<plat::TextField>& labelEndsIn() const { return _labelEndsIn; }
    std::string typeName() const override { return "SpriteSaleBuyHeader"; }

private:
    void build(double dxWidth);

    std::shared_ptr<plat::TextField> _labelEndsIn;
    plat::ScopedListener _countdown;
};
