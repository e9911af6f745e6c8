#pragma once
#include <string_view>

namespace gameserver {

// Deeper saves are refused: no real save nests this far, and the limit keeps parsing bounded.
inline constexpr int kMaxSaveDepth = 256;

struct SaveCheck {
    bool fObject = false;           // the text is one JSON object within the depth limit
    bool fForceServerLoad = false;  // its `Player` section carries `fForceServerLoad` true
    double dtickPlayed = 0;         // its `Player` section's `dtickPlayed`, 0 when it has none
};

// Validates a save without building it in memory; a save is held only as the text it arrived in.
SaveCheck checkSave(std::string_view text);

}  // namespace gameserver
