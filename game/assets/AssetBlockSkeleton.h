#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetBlock.h"

namespace plat {
class AnimationMixes;
class ArmatureData;
}  // namespace plat

// A picture set whose one picture is a skeletal figure: "0.png" and its atlas text "0.atlas" at
// each scale, and the skeleton "anim.json" in the layout folder, one for every scale and in
// scale-1 units. Its still picture is a snapshot of the figure as built; its full sprite carries
// the live figure, which moves on the armature clock while it is on the stage and leaves the clock
// when it leaves the stage, so a closed scene leaves nothing running.
class AssetBlockSkeleton : public AssetBlock {
public:
    // The name by which views find the figure inside a full sprite.
    static constexpr const char* figureName = "skeleton_figure";

    explicit AssetBlockSkeleton(std::string folder, std::string skin = "default", int cAssets = 1,
                                const Kspecialevent* event = nullptr);

    // Level 0, plain, whatever is asked: the snapshot as an image, with no pivot or tint.
    void getImage(int level, const AssetScale& scale, bool fOn, ImageCallback callback, int ngp = 0) override;
    // Level 0's snapshot at that scale, drawn on the first request and kept; none when the
    // figure's files cannot be had or read.
    void getTexture(int level, const AssetScale& scale, bool fOn, TextureCallback callback) override;
    void disposeTexture(int level, const AssetScale& scale, bool fOn = false) override;
    void removeAll() override;
    // A container holding the figure for the level over an invisible rectangle of its size; the
    // figure animates from the moment it is built.
    void getFullSprite(int level, const AssetScale& scale, bool fOn, SpriteCallback callback, int iPlus = 0) override;

    // Dresses a live figure for its owner's level: the stage's extra parts on tracks 1 to 5 and
    // every fifth level's tier tint.
    void updateLevel(plat::Armature& figure, int level) const;

protected:
    // The cross-fade times of the figure's animations; an event's figures mix their own.
    virtual void setMixData(plat::AnimationMixes& mixes) const;
    void loadFinish(const std::shared_ptr<plat::Sprite>& sprite, int level, const AssetScale& scale, bool fOn) override;

private:
    // The figure built from the files held for the scale; none (with the reason in the log) when
    // they do not make one. With `fAdd` it is posed, dressed and moves on the armature clock.
    std::shared_ptr<plat::Armature> addSkeletonAnimation(const std::shared_ptr<plat::Sprite>& container, int level,
                                                         const AssetScale& scale, bool fAdd);
    std::shared_ptr<const plat::ArmatureData> skeletonData();
    bool fFilesHeld(const AssetScale& scale) const;
    // Loads the files of level 0 once and then asks again; the second miss answers with nothing.
    void loadThen(const AssetScale& scale, std::function<void()> retry, std::function<void()> failed);
    void drawSnapshot(const AssetScale& scale);

    std::string _skin;
    std::shared_ptr<const plat::ArmatureData> _data;
    // By scale number; only level 0 is ever drawn.
    std::map<int, std::shared_ptr<plat::Texture>> _snapshots;
};
