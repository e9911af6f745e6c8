/*
 * Turns a skeleton description, in JSON or XML text, into read-only figure data, and works out
 * bone poses from it. Both text forms end in one build step, where bones are read first, then
 * slots, animations and skins, because each list names entries of those before it and stores them
 * as indexes. The finished data is handed out only if no error was recorded, so the pose and skin
 * methods use those indexes unchecked. To pose a figure, the bones are filled with their setup
 * pose and each animation's keyed values are then laid over it by weight.
 */
#include "platform/armature/ArmatureData.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/BoundedJson.h"
#include "platform/display/TextFile.h"

namespace plat {

using Json = nlohmann::json;

namespace {

// What a figure's values may be, wherever they appear (setup pose, slot or key); a figure with a
// value outside is refused. A scale or an offset beyond these is a slip of the keyboard that
// would stretch a picture over millions of pixels.
struct Range {
    // Compared by text with the name of the value being read; both bounds are allowed values.
    const char* key;
    double min, max;
};
constexpr double kMaxOffset = 100000;
constexpr double kMaxScale = 100;
// Only the names listed here are bounded. Rotation, alpha, time and duration need only be finite
// at this point; times and durations get their own lower limits in animation().
constexpr Range kRanges[] = {
    {"x", -kMaxOffset, kMaxOffset},     {"y", -kMaxOffset, kMaxOffset},
    {"scaleX", -kMaxScale, kMaxScale},  {"scaleY", -kMaxScale, kMaxScale},
    {"width", 0, kMaxOffset},           {"height", 0, kMaxOffset},
};
// No frame could show a shorter run.
constexpr double kMinDuration = 0.001;
// The longest lists a figure may have. The game's figures have a handful of each; a list far
// longer is a broken file, whose names would each be looked up among all the others.
constexpr std::size_t kMaxBones = 256;
// Also caps the list of regions in one skin.
constexpr std::size_t kMaxSlots = 256;
constexpr std::size_t kMaxAnimations = 64;
constexpr std::size_t kMaxTimelines = 256;
constexpr std::size_t kMaxKeys = 1000;
constexpr std::size_t kMaxSkins = 64;
// Reserved: skin() refuses a listed skin of this name, and slotRegions() answers it without
// searching the skins.
constexpr const char* kDefaultSkin = "default";

}  // namespace

// Builds the data from the JSON form; the XML form is first turned into the same JSON tree.
// The first thing found wrong is kept and the build refused, so a bad file never half-loads.
class ArmatureReader {
public:
    Result<std::shared_ptr<const ArmatureData>> build(const Json& root) {
        auto data = std::make_shared<ArmatureData>();
        if (!root.is_object()) return Error{"skeleton description is not an object"};
        data->width_ = number(root, "width", 0, "skeleton");
        data->height_ = number(root, "height", 0, "skeleton");

        // Bones are required, so a missing list is an error here. The other three lists are tested
        // with contains first and may be left out.
        const Json* bones = array(root, "bones", "skeleton", kMaxBones);
        if (bones && bones->empty()) fail("skeleton has no bones");
        if (bones) {
            for (const Json& b : *bones) {
                BoneData bone;
                bone.name = text(b, "name", "bone");
                std::string where = "bone \"" + bone.name + "\"";
                // The new bone is not in the list yet, so this compares it with earlier bones
                // only.
                if (!bone.name.empty() && data->findBone(bone.name) >= 0) fail(where + " is named twice");
                if (b.is_object() && b.contains("parent")) {
                    std::string parent = text(b, "parent", where);
                    // Only earlier bones can be found, so a parent's index is below its child's,
                    // and a bone can't be its own parent or part of a cycle. One pass in list
                    // order therefore meets each parent before its children.
                    bone.parent = data->findBone(parent);
                    if (bone.parent < 0) fail(where + ": parent \"" + parent + "\" is not an earlier bone");
                }
                // Values left out give a bone that sits exactly on its parent: no offset, no turn,
                // scale 1 and full alpha.
                bone.setup = {number(b, "x", 0, where), number(b, "y", 0, where), number(b, "rotation", 0, where),
                              number(b, "scaleX", 1, where), number(b, "scaleY", 1, where), number(b, "alpha", 1, where)};
                data->bones_.push_back(std::move(bone));
                if (!error_.empty()) break;
            }
        }

        if (root.contains("slots")) {
            if (const Json* slots = array(root, "slots", "skeleton", kMaxSlots)) {
                for (const Json& s : *slots) {
                    SlotData slot;
                    slot.name = text(s, "name", "slot");
                    std::string where = "slot \"" + slot.name + "\"";
                    std::string bone = text(s, "bone", where);
                    slot.bone = data->findBone(bone);
                    // fail() would ignore a later error anyway; testing first saves building its
                    // message.
                    if (slot.bone < 0 && error_.empty()) fail(where + ": no bone \"" + bone + "\"");
                    slot.region = text(s, "region", where);
                    slot.x = number(s, "x", 0, where);
                    slot.y = number(s, "y", 0, where);
                    slot.rotation = number(s, "rotation", 0, where);
                    data->slots_.push_back(std::move(slot));
                }
            }
        }

        if (root.contains("animations")) {
            if (const Json* animations = array(root, "animations", "skeleton", kMaxAnimations)) {
                // Each animation is added after it has been read, so the search for a repeated
                // name sees only the earlier ones.
                for (const Json& a : *animations) data->animations_.push_back(animation(a, *data));
            }
        }
        if (root.contains("skins")) {
            if (const Json* skins = array(root, "skins", "skeleton", kMaxSkins)) {
                for (const Json& k : *skins) data->skins_.push_back(skin(k, *data));
            }
        }
        if (!error_.empty()) return Error{"skeleton description: " + error_};
        return std::shared_ptr<const ArmatureData>(std::move(data));
    }

    // Later errors are often consequences of the first one, so only the first is reported.
    void fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

private:
    AnimationData animation(const Json& a, const ArmatureData& data) {
        AnimationData anim;
        anim.name = text(a, "name", "animation");
        std::string where = "animation \"" + anim.name + "\"";
        if (!anim.name.empty() && data.findAnimation(anim.name)) fail(where + " is named twice");
        if (a.is_object() && a.contains("loop")) {
            if (!a["loop"].is_boolean()) fail(where + ": loop is not true or false");
            else anim.loop = a["loop"].get<bool>();
        }
        // The largest key time over all timelines, used when no duration is given. Timelines
        // ending at 4 and 2.5 make a run of 4 seconds.
        double lastKey = 0;
        if (const Json* timelines = array(a, "timelines", where, kMaxTimelines)) {
            for (const Json& t : *timelines) {
                BoneTimeline timeline;
                std::string bone = text(t, "bone", where + " timeline");
                timeline.bone = data.findBone(bone);
                if (timeline.bone < 0 && error_.empty()) fail(where + ": no bone \"" + bone + "\"");
                std::string keyWhere = where + " bone \"" + bone + "\"";
                const Json* keys = array(t, "keys", keyWhere, kMaxKeys);
                if (keys && keys->empty()) fail(keyWhere + " has no keys");
                if (keys) {
                    for (const Json& k : *keys) {
                        BoneKey key;
                        // The fallback of -1 lets a missing time fall into the same error as a
                        // negative one.
                        key.time = number(k, "time", -1, keyWhere + " key");
                        if (key.time < 0 && error_.empty()) fail(keyWhere + ": a key needs a time of 0 or more");
                        // A value left out stays empty rather than becoming 0, so this key has no
                        // say in that property when it is sampled.
                        key.x = optionalNumber(k, "x", keyWhere);
                        key.y = optionalNumber(k, "y", keyWhere);
                        key.rotation = optionalNumber(k, "rotation", keyWhere);
                        key.scaleX = optionalNumber(k, "scaleX", keyWhere);
                        key.scaleY = optionalNumber(k, "scaleY", keyWhere);
                        key.alpha = optionalNumber(k, "alpha", keyWhere);
                        lastKey = std::max(lastKey, key.time);
                        timeline.keys.push_back(key);
                    }
                }
                // sampleProperty() needs the keys in time order. The stable sort keeps keys of
                // equal time in file order, which makes a jump possible: with x 10 and then x 50
                // both at time 1, x moves towards 10 before that time and is 50 from it on.
                std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                                 [](const BoneKey& l, const BoneKey& r) { return l.time < r.time; });
                anim.timelines.push_back(std::move(timeline));
            }
        }
        // A given duration may end before the last key. With rotation 0 at time 0 and 360 at time
        // 4, a duration of 2 ends the run at 180.
        anim.duration = number(a, "duration", lastKey, where);
        // A lone key at time 0 with no duration gives 0 and is refused here.
        if (!(anim.duration >= kMinDuration) && error_.empty()) fail(where + " needs a duration of at least 0.001 s");
        return anim;
    }

    SkinData skin(const Json& k, const ArmatureData& data) {
        SkinData skin;
        skin.name = text(k, "name", "skin");
        std::string where = "skin \"" + skin.name + "\"";
        if (skin.name == kDefaultSkin) fail(where + " is the slots' own regions");
        for (const SkinData& other : data.skins_) {
            if (other.name == skin.name) fail(where + " is named twice");
        }
        if (const Json* regions = array(k, "regions", where, kMaxSlots)) {
            for (const Json& r : *regions) {
                std::string slot = text(r, "slot", where);
                int index = -1;
                // The search runs to the end, so if slots share a name the last one is taken.
                for (std::size_t i = 0; i < data.slots_.size(); ++i) {
                    if (data.slots_[i].name == slot) index = static_cast<int>(i);
                }
                if (index < 0 && error_.empty()) fail(where + ": no slot \"" + slot + "\"");
                skin.regions.emplace_back(index, text(r, "region", where));
            }
        }
        return skin;
    }

    // Returns a pointer into the caller's tree, or null once an error is recorded. An empty list
    // is not an error here; callers that need entries test for that themselves.
    const Json* array(const Json& object, const char* key, const std::string& where, std::size_t sizeMax) {
        if (!object.is_object() || !object.contains(key)) {
            fail(where + " has no " + key);
            return nullptr;
        }
        // On a const tree, operator[] must not be given a missing key, which is why contains is
        // tested above.
        const Json& value = object[key];
        if (!value.is_array()) {
            fail(where + ": " + key + " is not a list");
            return nullptr;
        }
        if (value.size() > sizeMax) {
            fail(where + " has " + std::to_string(value.size()) + " " + key + ", more than " + std::to_string(sizeMax));
            return nullptr;
        }
        return &value;
    }

    // An empty text counts as missing, so names that pass are never empty.
    std::string text(const Json& object, const char* key, const std::string& where) {
        if (!object.is_object() || !object.contains(key) || !object[key].is_string() ||
            object[key].get<std::string>().empty()) {
            fail(where + " needs a text " + key);
            return {};
        }
        return object[key].get<std::string>();
    }

    // Empty without an error means the value was left out; empty with an error means it was there
    // but unusable. Number text in quotes is refused in JSON; XML values have been converted
    // before they get here.
    std::optional<double> optionalNumber(const Json& object, const char* key, const std::string& where) {
        if (!object.is_object() || !object.contains(key)) return std::nullopt;
        const Json& value = object[key];
        // The finite test matters for XML, where from_chars reads "inf" and "nan" as numbers.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            fail(where + ": " + key + " is not a number");
            return std::nullopt;
        }
        const double number = value.get<double>();
        for (const Range& range : kRanges) {
            // Skips rows for other names and a row whose bounds hold. A scaleX of 150 stops at its
            // row and is reported as not between -100 and 100.
            if (std::string_view(key) != range.key || (number >= range.min && number <= range.max)) continue;
            char text[128];
            std::snprintf(text, sizeof text, "%s must be between %.10g and %.10g, not %.10g", key, range.min, range.max,
                          number);
            fail(where + ": " + text);
            return std::nullopt;
        }
        return number;
    }

    // An unusable value also yields the fallback, but its error is already recorded and the build
    // will be refused.
    double number(const Json& object, const char* key, double fallback, const std::string& where) {
        return optionalNumber(object, key, where).value_or(fallback);
    }

    std::string error_;
};

namespace {

// Attribute values become numbers, except the names and the loop flag.
Json attributeValue(const pugi::xml_attribute& attribute, ArmatureReader& reader) {
    std::string_view name = attribute.name();
    std::string_view value = attribute.value();
    // These stay text even when they look like numbers, so a bone may be named "7". A new
    // attribute that holds text must be added here, or its value is refused as not a number.
    if (name == "name" || name == "parent" || name == "bone" || name == "region" || name == "slot") {
        return std::string(value);
    }
    if (name == "loop") {
        if (value == "true") return true;
        if (value == "false") return false;
        return std::string(value);  // refused by the builder as not a flag
    }
    double number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number: "12px" stops early, "1e999" is out of range, and
    // from_chars takes neither a leading space nor a plus sign.
    if (value.empty() || ec != std::errc{} || end != value.data() + value.size()) {
        reader.fail(std::string(name) + " is not a number: \"" + std::string(value) + "\"");
        return 0;
    }
    return number;
}

// Every attribute is converted, including ones the builder doesn't read, so an extra note="x" is
// refused in XML while an extra JSON key is ignored.
Json attributes(const pugi::xml_node& node, ArmatureReader& reader) {
    Json object = Json::object();
    for (const pugi::xml_attribute& a : node.attributes()) object[a.name()] = attributeValue(a, reader);
    return object;
}

}  // namespace

Result<std::shared_ptr<const ArmatureData>> ArmatureData::fromJson(std::string_view text) {
    bool fTooDeep = false;
    Json root = BoundedJson::parse(text, BoundedJson::depthMax, fTooDeep);
    // Tested first so that too deep a text gets its own message.
    if (fTooDeep) {
        return Error{"skeleton description nests deeper than " + std::to_string(BoundedJson::depthMax) + " levels"};
    }
    if (root.is_discarded()) return Error{"skeleton description is not JSON"};
    return ArmatureReader{}.build(root);
}

Result<std::shared_ptr<const ArmatureData>> ArmatureData::fromXml(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return Error{std::string("skeleton description is not XML: ") + parsed.description()};
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "armature")
        return Error{std::string("skeleton description has root <") + root.name() + ">, expected <armature>"};

    // One reader serves both the conversion and the build, so a bad attribute recorded here makes
    // the build below fail.
    ArmatureReader reader;
    Json tree = attributes(root, reader);
    tree["bones"] = Json::array();
    // Children come in document order, which keeps parents ahead of their children and slots in
    // drawing order.
    for (pugi::xml_node bone : root.children("bone")) tree["bones"].push_back(attributes(bone, reader));
    tree["slots"] = Json::array();
    for (pugi::xml_node slot : root.children("slot")) tree["slots"].push_back(attributes(slot, reader));
    tree["animations"] = Json::array();
    for (pugi::xml_node animation : root.children("animation")) {
        Json a = attributes(animation, reader);
        // Set even when no timeline follows, since the builder refuses an animation without this
        // list. An XML animation that moves nothing is thus accepted if it has a duration; the
        // regions of a skin are treated alike.
        a["timelines"] = Json::array();
        for (pugi::xml_node timeline : animation.children("timeline")) {
            Json t = attributes(timeline, reader);
            t["keys"] = Json::array();
            for (pugi::xml_node key : timeline.children("key")) t["keys"].push_back(attributes(key, reader));
            a["timelines"].push_back(std::move(t));
        }
        tree["animations"].push_back(std::move(a));
    }
    tree["skins"] = Json::array();
    for (pugi::xml_node skin : root.children("skin")) {
        Json k = attributes(skin, reader);
        k["regions"] = Json::array();
        for (pugi::xml_node region : skin.children("region")) k["regions"].push_back(attributes(region, reader));
        tree["skins"].push_back(std::move(k));
    }
    return reader.build(tree);
}

Result<std::shared_ptr<const ArmatureData>> ArmatureData::load(const std::string& path) {
    std::optional<std::string> bytes = readTextFile(path);
    if (!bytes) return Error{"cannot read skeleton description " + path};
    // The length test comes first because size() - 4 would wrap round for a shorter path and
    // compare would throw. The match is case-sensitive, and any other ending is read as JSON.
    bool xml = path.size() >= 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
    auto data = xml ? fromXml(*bytes) : fromJson(*bytes);
    if (!data) return Error{path + ": " + data.error()};
    return data;
}

int ArmatureData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into this object's own list, so it is good only while the ArmatureData lives.
const AnimationData* ArmatureData::findAnimation(std::string_view name) const {
    for (const AnimationData& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// Overwrites whatever the vector held and sizes it to one entry per bone, as apply() needs.
void ArmatureData::setupPose(std::vector<BonePose>& poses) const {
    poses.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) poses[i] = bones_[i].setup;
}

namespace {

// The value of one property at `time`, from the keys that set it; nothing when none does.
std::optional<double> sampleProperty(const std::vector<BoneKey>& keys, double time,
                                     std::optional<double> BoneKey::*property) {
    // The last key at or before `time` that sets this property. Keys that don't set it are
    // skipped, so x can move straight across a key that only turns the bone.
    const BoneKey* before = nullptr;
    for (const BoneKey& key : keys) {
        if (!(key.*property)) continue;
        if (key.time <= time) {
            before = &key;
            continue;
        }
        // Before the first key its value holds.
        if (!before) return key.*property;
        double span = key.time - before->time;
        double t = span > 0 ? (time - before->time) / span : 1.0;
        // Rotation 0 at time 0 and 360 at time 4 give 90 at time 1. Angles are plain numbers here,
        // so this is a full turn and not a shortest way round.
        return *(before->*property) + (*(key.*property) - *(before->*property)) * t;
    }
    // Past the last key its value holds; with no key for the property the result is empty and the
    // pose is left alone.
    return before ? before->*property : std::nullopt;
}

}  // namespace

void ArmatureData::sample(const AnimationData& animation, double time, std::vector<BonePose>& poses) const {
    setupPose(poses);
    apply(animation, time, 1.0, poses);
}

// `poses` must already hold an entry for each bone, and the animation must belong to this data,
// since its bone indexes are used as they are. Two timelines for one bone apply in turn, the
// second starting from what the first left.
void ArmatureData::apply(const AnimationData& animation, double time, double weight, std::vector<BonePose>& poses) const {
    time = std::clamp(time, 0.0, animation.duration);
    auto blend = [weight](double& value, std::optional<double> target) {
        // From 10 towards 20 with weight 0.25 gives 12.5. At full weight the target is copied,
        // which avoids rounding in the sum.
        if (target) value = weight >= 1.0 ? *target : value + (*target - value) * weight;
    };
    for (const BoneTimeline& timeline : animation.timelines) {
        BonePose& pose = poses[static_cast<std::size_t>(timeline.bone)];
        blend(pose.x, sampleProperty(timeline.keys, time, &BoneKey::x));
        blend(pose.y, sampleProperty(timeline.keys, time, &BoneKey::y));
        blend(pose.rotation, sampleProperty(timeline.keys, time, &BoneKey::rotation));
        blend(pose.scaleX, sampleProperty(timeline.keys, time, &BoneKey::scaleX));
        blend(pose.scaleY, sampleProperty(timeline.keys, time, &BoneKey::scaleY));
        blend(pose.alpha, sampleProperty(timeline.keys, time, &BoneKey::alpha));
    }
}

Result<std::vector<std::string>> ArmatureData::slotRegions(std::string_view skin) const {
    std::vector<std::string> regions;
    // Starting from the slots' own regions gives an entry for each slot, in slot order, so a skin
    // need list only what it changes.
    for (const SlotData& slot : slots_) regions.push_back(slot.region);
    if (skin == kDefaultSkin) return regions;
    for (const SkinData& other : skins_) {
        if (other.name != skin) continue;
        // If a skin lists a slot twice, the later region stands. Whether an atlas has the region
        // is not checked here.
        for (const auto& [slot, region] : other.regions) regions[static_cast<std::size_t>(slot)] = region;
        return regions;
    }
    return Error{"skeleton has no skin \"" + std::string(skin) + "\""};
}

}  // namespace plat
