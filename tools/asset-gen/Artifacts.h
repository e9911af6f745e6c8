#pragma once

#include "tools/asset-gen/Art.h"
#include "tools/asset-gen/Motifs.h"

namespace assetgen {

// The object an artifact picture shows, by its picture number (2 to 51): the powered artifacts as
// what they are named, the new-game-plus milestones as medals of a metal and number of pips each.
void drawArtifact(Art& a, int picture);

}  // namespace assetgen
