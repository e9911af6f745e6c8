#pragma once

namespace plat {

class DisplayObject;

// Told of each child put into a container on the stage (the top of what came onto it), before its
// added-to-stage listeners run: a tool's record of what was shown. None in the game.
inline void (*onAddedToStage)(const DisplayObject& child) = nullptr;

}  // namespace plat
