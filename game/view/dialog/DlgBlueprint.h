#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/BuildableLevel.h"
#include "view/dialog/Dlg.h"

namespace plat {
class Button;
class DisplayObject;
class Image;
}  // namespace plat

// "What can you Build now?": one of the player's blueprints over the silhouette of a building
// level drawn at random among those locked behind a blueprint. A touch on the blueprint spends
// it on that level, burns it away and names the level; only then an Okay closes the dialog.
// With no level left to unlock the player is told so and keeps the blueprint.
class DlgBlueprint : public Dlg {
public:
    static constexpr const char* stAllUnlocked =
        "All Buildings have been unlocked.  Make sure you build and check your Mysterium...";
    // A blueprint dialog is showing: a second one opened meanwhile stays unshown.
    static inline bool fOpen = false;

    // Draws the level and shows the dialog once its silhouette has loaded; none when nothing is
    // left to unlock. onSpent runs after a blueprint was spent.
    static std::shared_ptr<DlgBlueprint> show(std::function<void()> onSpent = {});

    DlgBlueprint(BuildableLevel level, std::function<void()> onSpent);

    // The touch on the blueprint: spends it, when the player holds one.
    void onTouchBlueprint();
    const BuildableLevel& level() const { return _level; }
    const std::shared_ptr<plat::Button>& buttonBlueprint() const { return _buttonBlueprint; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    void close() override;
    std::string typeName() const override { return "DlgBlueprint"; }

private:
    void place(const std::shared_ptr<plat::DisplayObject>& silhouette);
    void showLevel();

    BuildableLevel _level;
    std::function<void()> _onSpent;
    bool _fShown = false;
    bool _fSpent = false;
    std::shared_ptr<plat::Button> _buttonBlueprint;
    std::shared_ptr<plat::Image> _imageArrow;
    std::shared_ptr<plat::DisplayObject> _silhouette;
    std::shared_ptr<plat::Button> _buttonOkay;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
