#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/FileH.h"
#include "assets/AssetBlock.h"
#include "view/HudWorld.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ListWorkers.h"

// The game's real pictures on a headless HUD: the downloads are the served tree, so every picture
// is at hand, as in a game that has run once.
namespace game_pictures {

// The game's folders with the served tree as the downloads, in a data folder of that name: the
// served tree has the download folder's layout, so every picture is already at hand.
inline void useServedTree(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / folder;
    std::error_code ignored;
    fs::create_directories(data, ignored);
    // Made anew each run: a link left by another build tree would point at its pictures, or at nothing.
    fs::remove(data / "downloads", ignored);
    fs::create_directory_symlink(GAME_SERVED_DIR, data / "downloads", ignored);
    FileH::setAppDir(GAME_APP_DIR);
    FileH::setDataDir(data);
}

// False when the menu pictures never came: the game content was not built.
inline bool use(HudWorld& hud) {
    useServedTree("menu-frame-bench");
    DisplayH::loadMenuAssets({});
    for (int frame = 0; frame < 600 && !DisplayH::fMenuLoaded(); ++frame) hud.world.advance(1.0 / 60);
    return DisplayH::fMenuLoaded();
}

// A workers list under the object that has rows' pictures still to ask for at a later frame.
inline bool fWorkersPicturesToAsk(const plat::DisplayObject& object) {
    if (const auto* list = dynamic_cast<const ListWorkers*>(&object); list && list->fPicturesToAsk()) return true;
    const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&object);
    if (!container) return false;
    const auto& children = container->children();
    return std::any_of(children.begin(), children.end(), [](const auto& child) { return fWorkersPicturesToAsk(*child); });
}

// A picture on its way, or a workers list on the stage with rows' pictures still to ask for.
inline bool fLoading(const plat::DisplayObject& stage) {
    const auto& blocks = AssetBlock::rgassetblock();
    return std::any_of(blocks.begin(), blocks.end(), [](const AssetBlock* block) { return block->fLoading(); }) ||
           fWorkersPicturesToAsk(stage);
}

// Frames of play, each drawn, until no picture is loading or still to be asked for two frames
// running, as the game shows what comes in; at most ten seconds of them.
inline void drawUntilIn(HudWorld& hud) {
    plat::Engine& engine = *hud.world.engine;
    for (int frame = 0, cquiet = 0; frame < 600 && cquiet < 2; ++frame) {
        engine.step(1.0 / 60);
        engine.render();
        cquiet = fLoading(hud.world.stage()) ? 0 : cquiet + 1;
    }
}

}  // namespace game_pictures
