#pragma once
#include "platform/ui/ListItemRenderer.h"

// The row base of the game's lists: the list's row contract, and a hook for what a row must let go
// of (model listeners, its own widgets) before it is disposed.
class ItemRendererList : public plat::ListItemRenderer {
public:
    void dispose() override;
    std::string typeName() const override { return "ItemRendererList"; }

protected:
    virtual void disposeExtra() {}
};
