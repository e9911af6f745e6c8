#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

// Where a bone sits in its parent's space. Rotation in degrees, clockwise on screen (y points down);
// alpha multiplies down the bones, so rings and foam can fade.
struct BonePose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    BonePose setup;
};

// A picture of the atlas fixed to a bone: the region's centre lies at (x, y) of the bone's space,
// turned by `rotation` degrees. Slots draw in the order they are listed.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string region;
    double x = 0, y = 0, rotation = 0;
};

// Another look of the figure: listed slots show other regions of the atlas, the rest their own.
// The slots' own regions are the skin "default".
struct SkinData {
    std::string name;
    std::vector<std::pair<int, std::string>> regions;  // slot index, region
};

// A key sets any of a bone's values at a time; a value no key of the timeline sets keeps the setup
// pose. Between keys values move linearly; before the first and after the last they hold.
struct BoneKey {
    double time = 0;
    std::optional<double> x, y, rotation, scaleX, scaleY, alpha;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<BoneKey> keys;  // by time
};

struct AnimationData {
    std::string name;
    double duration = 0;  // seconds of one run, above 0
    bool loop = true;
    std::vector<BoneTimeline> timelines;
};

// A skeleton description: bones, slots and animations, in one small format of our own, written
// either as JSON ("anim.json") or as XML ("<name>_skeleton.xml"); both say the same thing.
//
// JSON:
//   { "width": 200, "height": 240,                      // size of the figure, optional
//     "bones": [ {"name": "root"},
//                {"name": "sails", "parent": "root", "x": 0, "y": -150,
//                 "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1} ],
//     "slots": [ {"name": "tower", "bone": "root", "region": "tower", "x": 0, "y": -75} ],
//     "animations": [ {"name": "anim", "duration": 4, "loop": true,
//                      "timelines": [ {"bone": "sails",
//                                      "keys": [ {"time": 0, "rotation": 0},
//                                                {"time": 4, "rotation": 360} ]} ]} ],
//     "skins": [ {"name": "night", "regions": [ {"slot": "tower", "region": "dark_tower"} ]} ] }
// XML:
//   <armature width="200" height="240">
//     <bone name="root"/>  <bone name="sails" parent="root" y="-150"/>
//     <slot name="tower" bone="root" region="tower" y="-75"/>
//     <animation name="anim" duration="4" loop="true">
//       <timeline bone="sails"> <key time="0" rotation="0"/> <key time="4" rotation="360"/> </timeline>
//     </animation>
//     <skin name="night"> <region slot="tower" region="dark_tower"/> </skin>
//   </armature>
//
// A parent is named before its children. Keys are sorted by time; an animation without a
// duration lasts until its last key. Positions are in the units of the atlas the figure is cut from.
//
// A description with a value out of range is refused, naming it: x and y within +-100000 units,
// scaleX and scaleY within +-100, width and height 0 to 100000, key times 0 or more and durations
// at least 0.001 s. Rotations may be any number of degrees; alpha is clamped to [0, 1] as drawn.
// So is a description with longer lists than a figure needs: more than 256 bones, 256 slots,
// 64 animations, 256 timelines in an animation, 1000 keys in a timeline or 64 skins; and a JSON
// text nested deeper than BoundedJson::depthMax, which is never built into a tree.
class ArmatureData {
public:
    static Result<std::shared_ptr<const ArmatureData>> fromJson(std::string_view text);
    static Result<std::shared_ptr<const ArmatureData>> fromXml(std::string_view text);
    // Reads a ".json" or ".xml" file.
    static Result<std::shared_ptr<const ArmatureData>> load(const std::string& path);

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const std::vector<SkinData>& skins() const { return skins_; }
    double width() const { return width_; }
    double height() const { return height_; }

    // -1 when there is no such bone.
    int findBone(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;
    // Every bone's pose at `time` seconds into `animation` (clamped to the run).
    void sample(const AnimationData& animation, double time, std::vector<BonePose>& poses) const;
    void setupPose(std::vector<BonePose>& poses) const;
    // Moves every value the animation keys from where `poses` stand towards its value at `time`,
    // by `weight` (1 takes it all the way): later tracks are laid over earlier ones this way.
    void apply(const AnimationData& animation, double time, double weight, std::vector<BonePose>& poses) const;
    // The region each slot shows under the skin; an error naming an unknown skin.
    Result<std::vector<std::string>> slotRegions(std::string_view skin) const;

private:
    friend class ArmatureReader;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<AnimationData> animations_;
    std::vector<SkinData> skins_;
    double width_ = 0, height_ = 0;
};

}  // namespace plat
