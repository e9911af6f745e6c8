#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"

class Kmonster;
class Kresource;
class ListMonster;

namespace plat {
class Texture;
class TextField;
}  // namespace plat

// A monster's row in the chooser: its picture (a silhouette while locked, crossed out once beaten
// or out of lives), its name ("????" while locked), then either "LOCKED" or a line per resource it pays with the player's stock, and a stack of one picture
// per fighter on it. It follows the monster and its resources live. A tap chooses the monster,
// unless it is locked or dead with nothing to collect.
class ItemRendererMonster : public ItemRendererVH {
public:
    ItemRendererMonster(AssetStore& assetman, std::function<void(Kmonster&)> callbackChoose,
                        std::shared_ptr<plat::Texture> textureFighter, ListMonster& list);
    ~ItemRendererMonster() override;

    Kmonster* kmonster() const { return _kmonster; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    // "LOCKED"; none while unlocked.
    const std::shared_ptr<plat::TextField>& labelLocked() const { return _labelLocked; }
    // The stock labels, main resource first.
    const std::vector<std::shared_ptr<plat::TextField>>& rglabelStock() const { return _rglabelStock; }
    int cFighterShown() const { return static_cast<int>(_rgfighter.size()); }
    bool fCrossShown() const { return static_cast<bool>(_cross); }
    std::string typeName() const override { return "ItemRendererMonster"; }

protected:
    void build() override;
    void setupDob(std::shared_ptr<plat::DisplayObject> dob) override;
    void onButtonTriggered(plat::Event& event) override;
    void disposeExtra() override;

private:
    void listenTo(Kmonster* kmonster);
    void rebuild();
    void addLineResource(Kresource& kresource, double& yNext);
    void buildFighters();

    std::function<void(Kmonster&)> _callbackChoose;
    std::shared_ptr<plat::Texture> _textureFighter;
    ListMonster& _list;
    Kmonster* _kmonster = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelLocked;
    std::vector<std::shared_ptr<plat::TextField>> _rglabelStock;
    std::vector<std::shared_ptr<plat::DisplayObject>> _rgfighter;
    std::shared_ptr<plat::DisplayObject> _cross;
    std::vector<plat::ScopedListener> _rglistenMonster;
    std::vector<plat::ScopedListener> _rglistenResource;
};
