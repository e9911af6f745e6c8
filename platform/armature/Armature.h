#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/armature/ArmatureData.h"
#include "platform/core/Result.h"
#include "platform/display/Animatable.h"
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextureAtlas.h"

namespace plat {

// Cross-fade times between named animations: when a track changes from one to the other, the
// pose moves from the old animation to the new one over that many seconds instead of jumping.
class AnimationMixes {
public:
    void set(const std::string& from, const std::string& to, double seconds) { seconds_[{from, to}] = seconds; }
    // 0 when none is set: the new animation shows at once.
    double seconds(const std::string& from, const std::string& to) const;

private:
    std::map<std::pair<std::string, std::string>, double> seconds_;
};

// A figure of bones carrying atlas pictures, playing named animations on numbered tracks at once:
// each track lays the values its animation keys over those of the tracks below it. Add it to a
// juggler: it moves by the real time it is given, whatever the frame rate. Disposing it frees its
// pictures and makes its juggler drop it.
class Armature : public DisplayObject, public Animatable {
public:
    static constexpr int trackCount = 8;

    // Every region the skin shows must be in the atlas.
    static Result<std::shared_ptr<Armature>> create(std::shared_ptr<const ArmatureData> data, const TextureAtlas& atlas,
                                                    const std::string& skin = "default", AnimationMixes mixes = {});
    // A skeleton file (".json" or ".xml") and a Starling XML atlas with the picture it names.
    static Result<std::shared_ptr<Armature>> load(const std::string& skeletonPath, const std::string& atlasPath,
                                                  double textureScale = 1.0, double unitsPerPixel = 1.0);

    // Plays on track 0 from the start, at once. `runSeconds` above 0 stretches or squeezes one run
    // to that length; `loop` overrides the animation's own flag. An unknown name leaves the figure
    // as it was.
    Result<void> play(const std::string& animation, double runSeconds = 0, std::optional<bool> loop = std::nullopt);
    // Replaces what the track plays and what waits on it, cross-fading by the mixes.
    Result<void> setAnimation(int track, const std::string& animation, bool loop);
    // Queues the animation on the track: on an empty track it starts `delay` seconds from now; else
    // `delay` seconds into the run of the last one queued before it (at that one's end for 0 or less).
    Result<void> addAnimation(int track, const std::string& animation, bool loop, double delay = 0);
    // Ends what the track plays and drops what waits on it; the bones it moved go back.
    void clearTrack(int track);
    // Holds the current pose until something plays again.
    void stop() { stopped_ = true; }
    bool isPlaying() const { return !stopped_ && tracks_[0].playing; }
    const std::string& currentAnimation(int track = 0) const;
    // Seconds into track 0's current run, in the animation's own time.
    double position() const { return tracks_[0].time; }
    // Multiplies the time every track is given.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double timeScale) { timeScale_ = timeScale; }
    // Called after every completed run of track 0, looping or not; replaced by the next call.
    void setOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
    // Back to the setup pose, with nothing playing or waiting on any track.
    void setToSetupPose();

    const ArmatureData& data() const { return *data_; }
    // The bone's current pose in its parent's space; the setup pose of bone 0 for an unknown name.
    BonePose bonePose(const std::string& bone) const;
    // Maps the bone's space into the armature's.
    Matrix boneMatrix(const std::string& bone) const;
    // Multiplies every picture, as the whole-figure tint.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return isDisposed(); }

    Rect localBounds() const override;
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    void dispose() override;
    std::string typeName() const override { return "Armature"; }

private:
    struct Queued {
        const AnimationData* animation;
        bool loop;
        double delay;
    };
    struct Track {
        const AnimationData* animation = nullptr;
        double time = 0;     // into the current run
        double elapsed = 0;  // since the animation started, or since the empty track was given a queue
        double speed = 1;
        bool loop = true;
        bool playing = false;
        // The animation faded out while the new one fades in.
        const AnimationData* previous = nullptr;
        double previousTime = 0;
        bool previousLoop = true;
        double mixTime = 0, mixDuration = 0;
        std::deque<Queued> queue;
    };

    Armature(std::shared_ptr<const ArmatureData> data, std::vector<std::shared_ptr<Texture>> pictures, AnimationMixes mixes);
    Result<const AnimationData*> find(int track, const std::string& animation) const;
    void start(Track& track, const AnimationData& animation, bool loop, double speed);
    // Moves the track on; true when its animation ended a run.
    bool advanceTrack(Track& track, double seconds);
    void pose();
    void computeWorld() const;
    Matrix slotMatrix(std::size_t slot) const;

    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::shared_ptr<Texture>> pictures_;  // one per slot
    AnimationMixes mixes_;
    std::array<Track, trackCount> tracks_;
    std::vector<BonePose> poses_;
    std::vector<BonePose> fadingOut_, fadingIn_;
    mutable std::vector<Matrix> world_;
    mutable std::vector<double> worldAlpha_;
    double timeScale_ = 1;
    bool stopped_ = false;
    Color color_ = colors::kWhite;
    std::function<void()> onComplete_;
    static inline const std::string noAnimation_;
};

}  // namespace plat
