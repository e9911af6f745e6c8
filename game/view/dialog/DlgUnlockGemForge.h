#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "view/dialog/DlgArtifact.h"

class Kartifact;
class Kstone;
namespace plat {
class DisplayObject;
class DragDrop;
class Image;
class TextField;
}  // namespace plat

// A stone of the Gem Forge's shelf: its picture, which the player drags onto the forge, and the
// player's count of it. It cannot be dragged while the player holds none.
class SpriteForgeStone : public plat::Sprite {
public:
    SpriteForgeStone(Kstone& kstone, std::shared_ptr<plat::Image> image, std::shared_ptr<plat::DisplayObject> forge,
                     std::function<void(SpriteForgeStone&)> onDrop);
    ~SpriteForgeStone() override;
    Kstone& kstone() const { return *_kstone; }
    const std::shared_ptr<plat::Image>& image() const { return _image; }
    const plat::DragDrop& dragdrop() const { return *_dragdrop; }
    std::string countText() const;
    std::string typeName() const override { return "SpriteForgeStone"; }

private:
    void update();

    Kstone* _kstone;
    std::shared_ptr<plat::Image> _image;
    std::shared_ptr<plat::TextField> _labelCount;
    std::unique_ptr<plat::DragDrop> _dragdrop;
    plat::ScopedListener _listenCount;
};

// The Gem Forge, open once the player owns it: every stone the forge takes stands around the
// forge with the player's count, and a stone dragged onto the forge becomes a Gem stone.
class DlgUnlockGemForge : public DlgArtifact {
public:
    static std::shared_ptr<DlgUnlockGemForge> show(const Kartifact& kartifact, bool fNew = true);
    DlgUnlockGemForge(const Kartifact& kartifact, bool fNew);

    // Where stone i of n stands: its column (0 and 1 left of the forge, 2 and 3 right of it) and
    // its row. The columns fill top down, ceil(n / 4) stones each, so the last may be shorter.
    struct Place {
        int column, row;
    };
    static Place placeOf(int i, int n);

    const std::shared_ptr<plat::DisplayObject>& forge() const { return _forge; }
    const std::vector<std::shared_ptr<SpriteForgeStone>>& rgstone() const { return _rgstone; }
    const std::shared_ptr<plat::TextField>& labelGems() const { return _labelGems; }
    std::string typeName() const override { return "DlgUnlockGemForge"; }

private:
    void load();
    void build();
    void placeStones(double yTop);
    void addPower(double y);
    void onDrop(SpriteForgeStone& stone);
    void showGemRising();

    std::vector<Kstone*> _rgkstone;
    std::vector<std::shared_ptr<plat::DisplayObject>> _rgpicture;
    int _cWaiting = 0;
    std::shared_ptr<plat::DisplayObject> _forge;
    std::shared_ptr<plat::TextField> _labelGems;
    std::vector<std::shared_ptr<SpriteForgeStone>> _rgstone;
};
