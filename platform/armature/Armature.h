#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/armature/ArmatureData.h"
#include "platform/core/Result.h"
#include "platform/display/Animatable.h"
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextureAtlas.h"

namespace plat {

// A figure of bones carrying atlas pictures, playing one named animation at a time. Add it to a
// juggler: it moves by the real time it is given, whatever the frame rate. Disposing it frees its
// pictures and makes its juggler drop it.
class Armature : public DisplayObject, public Animatable {
public:
    // Every slot's region must be in the atlas.
    static Result<std::shared_ptr<Armature>> create(std::shared_ptr<const ArmatureData> data,
                                                    const TextureAtlas& atlas);
    // A skeleton file (".json" or ".xml") and a Starling XML atlas with the picture it names.
    static Result<std::shared_ptr<Armature>> load(const std::string& skeletonPath, const std::string& atlasPath,
                                                  double textureScale = 1.0, double unitsPerPixel = 1.0);

    // Plays from the start. `runSeconds` above 0 stretches or squeezes one run to that length;
    // `loop` overrides the animation's own flag. An unknown name leaves the figure as it was.
    Result<void> play(const std::string& animation, double runSeconds = 0, std::optional<bool> loop = std::nullopt);
    // Holds the current pose.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    const std::string& currentAnimation() const { return current_ ? current_->name : noAnimation_; }
    // Seconds into the current run, in the animation's own time.
    double position() const { return time_; }
    // Called after every completed run, looping or not; replaced by the next call.
    void setOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
    // Back to the setup pose, with nothing playing.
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
    Armature(std::shared_ptr<const ArmatureData> data, std::vector<std::shared_ptr<Texture>> pictures);
    void computeWorld() const;
    Matrix slotMatrix(std::size_t slot) const;

    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::shared_ptr<Texture>> pictures_;  // one per slot
    std::vector<BonePose> poses_;
    mutable std::vector<Matrix> world_;
    mutable std::vector<double> worldAlpha_;
    const AnimationData* current_ = nullptr;
    double time_ = 0;
    double speed_ = 1;
    bool loop_ = true;
    bool playing_ = false;
    Color color_ = colors::kWhite;
    std::function<void()> onComplete_;
    static inline const std::string noAnimation_;
};

}  // namespace plat
