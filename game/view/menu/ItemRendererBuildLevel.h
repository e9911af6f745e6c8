#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "view/menu/ItemRendererList.h"

class BuildPhase;
class Building;
class Kbuildable;
class SpriteShipMenuSmall;
namespace plat {
class CheckBox;
class DisplayObject;
class Image;
class Sprite;
class TextField;
class ToggleGroup;
}  // namespace plat

// One tile of a level list: a level of a kind, and the player's building there if any.
struct ItemBuildLevel : plat::ListItem {
    using Deliver = std::function<void(std::shared_ptr<plat::DisplayObject>)>;

    Kbuildable* kbuildable = nullptr;
    int level = 0;
    // The list's default level.
    int iFirst = 0;
    Building* building = nullptr;
    std::shared_ptr<plat::ToggleGroup> toggleGroup;
    // Hands the tile's picture to the callback when it is ready.
    std::function<void(Deliver)> functionBuildSprite;
};

// What a tile raises as "select" on its radio group when it becomes the selected one.
struct LevelChoice {
    Building* building = nullptr;
    int level = 0;
};

// A radio tile of a level: the level's silhouette or the building at it, the count of finished
// copies of a stackable kind, a check on a single building that is finished, a "!" while its
// benefits wait, and the marks of what still locks the level, which burn away once when lifted.
// A locked tile takes no taps; a tap on its lock mark says why it is locked.
class ItemRendererBuildLevel : public ItemRendererList {
public:
    static constexpr const char* EVENT_SELECT = "select";
    // Set by every drawing of a tile; cleared when a level list is made or given another kind.
    static inline bool fSelected = false;
    static constexpr double scaleTile = 1.2;
    // A stack limit from which the tile shows the count alone.
    static constexpr int maxCanBuildShown = 30000;

    ItemRendererBuildLevel();
    ~ItemRendererBuildLevel() override;

    const std::shared_ptr<plat::CheckBox>& tile() const { return _tile; }
    const std::shared_ptr<plat::TextField>& labelCount() const { return _labelCount; }
    const std::shared_ptr<plat::Sprite>& content() const { return _content; }
    // Each is null while the tile does not show it.
    const std::shared_ptr<plat::DisplayObject>& picture() const { return _picture; }
    const std::shared_ptr<plat::DisplayObject>& badge() const { return _badge; }
    const std::shared_ptr<plat::DisplayObject>& check() const { return _check; }
    const std::shared_ptr<plat::Image>& markBlueprint() const { return _markBlueprint; }
    const std::shared_ptr<plat::Image>& markLock() const { return _markLock; }
    const std::shared_ptr<SpriteShipMenuSmall>& slotShip() const { return _slotShip; }
    Building* building() const { return _building; }
    int level() const { return _level; }
    // The tile's side; the page beside the list keeps clear of it.
    static double tileSize();
    std::string typeName() const override { return "ItemRendererBuildLevel"; }

protected:
    void initialize() override;
    void commitData() override;
    bool autoSizeIfNeeded() override;
    void disposeExtra() override;

private:
    void build();
    void onPicture(std::shared_ptr<plat::DisplayObject> picture);
    void addLocks();
    std::shared_ptr<plat::Image> addMark(const std::string& name, bool fShowFresh, bool& fSeen);
    void onGroupChange();

    std::shared_ptr<plat::Sprite> _content;
    std::shared_ptr<plat::CheckBox> _tile;
    std::shared_ptr<plat::TextField> _labelCount;
    std::shared_ptr<plat::DisplayObject> _picture;
    std::shared_ptr<plat::DisplayObject> _badge;
    std::shared_ptr<plat::DisplayObject> _check;
    std::shared_ptr<plat::Image> _markBlueprint;
    std::shared_ptr<plat::Image> _markLock;
    std::shared_ptr<SpriteShipMenuSmall> _slotShip;

    plat::ListCollection::Item _dataPrev;
    Kbuildable* _kbuildable = nullptr;
    int _level = 0;
    int _iFirst = 0;
    Building* _building = nullptr;
    BuildPhase* _buildphase = nullptr;
    std::shared_ptr<plat::ToggleGroup> _toggleGroup;
    plat::ScopedListener _listenGroup;
    // Tells pictures that arrive late whether the row still shows the item they were asked for.
    std::shared_ptr<int> _drawing = std::make_shared<int>(0);
};
