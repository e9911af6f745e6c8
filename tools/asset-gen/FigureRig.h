#pragma once

#include "tools/asset-gen/Art.h"
#include "tools/asset-gen/OutputTree.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// --- Skeletal figures of the events: for each figure folder, "0.png" and its atlas text "0.atlas"
// in each scale's picture folder (served), and in the application's layout folder the skeleton
// "anim.json" (one for every scale, in scale-1 pixels) beside an empty "0.xml". The format is the
// armature runtime's (platform/armature/ArmatureData.h, TextureAtlas::fromText). ---

// One picture of a figure, drawn in its own box of scale-1 pixels (one Art unit each).
struct FigurePart {
    std::string region;
    int width = 0;
    int height = 0;
    std::function<void(Art&)> draw;
};

// What a key moves, as offsets from the bone's setup pose: x, y and rotation are added, scaleX and
// scaleY multiply, alpha is the value itself.
using KeyValues = std::map<std::string, double>;
struct RigKey {
    double time;
    KeyValues values;
};

// Bones, slots, animations and skins of one figure, written as the runtime's JSON.
class FigureRig {
public:
    // The figure's box in scale-1 pixels; its root bone stands at the bottom middle of the box.
    FigureRig(double width, double height);

    FigureRig& bone(const std::string& name, const std::string& parent, double x, double y, double rotation = 0,
                    double scaleX = 1);
    // The region's middle at (x, y) of the bone's space. Slots draw in the order they are given.
    FigureRig& slot(const std::string& name, const std::string& bone, const std::string& region, double x = 0,
                    double y = 0, double rotation = 0);
    // A slot shown only while an animation fades its bone in: the bone starts at alpha 0.
    FigureRig& hidden(const std::string& bone);
    FigureRig& animation(const std::string& name, double duration, const std::map<std::string, std::vector<RigKey>>& timelines);
    FigureRig& skin(const std::string& name, const std::map<std::string, std::string>& regions);

    const std::vector<std::string>& animationNames() const { return _animations; }
    nlohmann::json json() const;

private:
    nlohmann::json& boneEntry(const std::string& name);

    nlohmann::json _json;
    std::vector<std::string> _animations;
};

struct FigureRecipe {
    std::string folder;  // below the picture and layout folders
    std::vector<FigurePart> parts;
    FigureRig rig;
};

// Every figure the events name: Halloween's monsters first, then Easter's hare.
const std::vector<FigureRecipe>& figureRecipes();
void writeFigureFiles(OutputTree& app, OutputTree& served);

} // namespace assetgen
