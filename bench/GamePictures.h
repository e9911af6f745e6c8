#pragma once
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/FileH.h"
#include "assets/AssetBlock.h"
#include "view/HudWorld.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ListWorkers.h"

// The game's real pictures on a headless HUD: the downloads are the served tree, so every picture
// is at hand, as in a game that has run once.
namespace game_pictures {

// False when the menu pictures never came: the game content was not built.
inline bool use(HudWorld& hud) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / "menu-frame-bench";
    std::error_code ignored;
    fs::create_directories(data, ignored);
    fs::remove(data / "downloads", ignored);
    fs::create_directory_symlink(GAME_SERVED_DIR, data / "downloads", ignored);
    FileH::setAppDir(GAME_APP_DIR);
    FileH::setDataDir(data);
    DisplayH::loadMenuAssets({});
    for (int frame = 0; frame < 600 && !DisplayH::fMenuLoaded(); ++frame) hud.world.advance(1.0 / 60);
    return DisplayH::fMenuLoaded();
}

// A picture on its way, or a workers list that has rows' pictures still to ask for at a later frame.
inline bool fLoading() {
    const auto& blocks = AssetBlock::rgassetblock();
    return std::any_of(blocks.begin(), blocks.end(), [](const AssetBlock* block) { return block->fLoading(); }) ||
           (ListWorkers::inst && ListWorkers::inst->fPicturesToAsk());
}

// Frames of play, each drawn, until no picture is loading or still to be asked for two frames
// running, as the game shows what comes in; at most ten seconds of them.
inline void drawUntilIn(HudWorld& hud) {
    plat::Engine& engine = *hud.world.engine;
    for (int frame = 0, cquiet = 0; frame < 600 && cquiet < 2; ++frame) {
        engine.step(1.0 / 60);
        engine.render();
        cquiet = fLoading() ? 0 : cquiet + 1;
    }
}

}  // namespace game_pictures
