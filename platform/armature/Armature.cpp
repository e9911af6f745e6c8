#include "platform/armature/Armature.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace plat {

namespace {
constexpr double kPi = 3.14159265358979323846;

Matrix localMatrix(double x, double y, double degrees, double scaleX, double scaleY) {
    return Matrix::translation(x, y) * Matrix::rotation(degrees * kPi / 180.0) * Matrix::scaling(scaleX, scaleY);
}
}  // namespace

Result<std::shared_ptr<Armature>> Armature::create(std::shared_ptr<const ArmatureData> data, const TextureAtlas& atlas) {
    if (!data) return Error{"armature without a skeleton"};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const SlotData& slot : data->slots()) {
        auto texture = atlas.getTexture(slot.region);
        if (!texture) return Error{"armature slot \"" + slot.name + "\": the atlas has no region \"" + slot.region + "\""};
        pictures.push_back(std::move(texture));
    }
    return std::shared_ptr<Armature>(new Armature(std::move(data), std::move(pictures)));
}

Result<std::shared_ptr<Armature>> Armature::load(const std::string& skeletonPath, const std::string& atlasPath,
                                                 double textureScale, double unitsPerPixel) {
    auto data = ArmatureData::load(skeletonPath);
    if (!data) return Error{data.error()};
    auto atlas = TextureAtlas::load(atlasPath, textureScale, unitsPerPixel);
    if (!atlas) return Error{atlasPath + ": " + atlas.error()};
    return create(std::move(data.value()), **atlas);
}

Armature::Armature(std::shared_ptr<const ArmatureData> data, std::vector<std::shared_ptr<Texture>> pictures)
    : data_(std::move(data)), pictures_(std::move(pictures)) {
    data_->setupPose(poses_);
}

Result<void> Armature::play(const std::string& animation, double runSeconds, std::optional<bool> loop) {
    const AnimationData* found = data_->findAnimation(animation);
    if (!found) return Error{"armature has no animation \"" + animation + "\""};
    current_ = found;
    time_ = 0;
    speed_ = runSeconds > 0 ? found->duration / runSeconds : 1.0;
    loop_ = loop.value_or(found->loop);
    playing_ = true;
    data_->sample(*current_, 0, poses_);
    return {};
}

void Armature::setToSetupPose() {
    playing_ = false;
    current_ = nullptr;
    time_ = 0;
    data_->setupPose(poses_);
}

void Armature::advanceTime(double seconds) {
    if (!playing_ || !current_ || isDisposed() || !(seconds > 0)) return;
    double duration = current_->duration;
    time_ += seconds * speed_;
    bool completed = false;
    if (time_ >= duration - kTimeSlack) {
        if (loop_) {
            double runs = std::floor((time_ + kTimeSlack) / duration);
            time_ = std::max(0.0, time_ - runs * duration);
        } else {
            time_ = duration;
            playing_ = false;
        }
        completed = true;
    }
    data_->sample(*current_, time_, poses_);
    // A listener may play another animation; it is told once per frame however many runs ended.
    if (completed && onComplete_) {
        auto onComplete = onComplete_;
        onComplete();
    }
}

BonePose Armature::bonePose(const std::string& bone) const {
    int index = data_->findBone(bone);
    return poses_[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

void Armature::computeWorld() const {
    const auto& bones = data_->bones();
    world_.resize(bones.size());
    worldAlpha_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = poses_[i];
        Matrix local = localMatrix(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        double alpha = std::clamp(p.alpha, 0.0, 1.0);
        if (bones[i].parent < 0) {
            world_[i] = local;
            worldAlpha_[i] = alpha;
        } else {
            auto parent = static_cast<std::size_t>(bones[i].parent);
            world_[i] = world_[parent] * local;
            worldAlpha_[i] = worldAlpha_[parent] * alpha;
        }
    }
}

Matrix Armature::boneMatrix(const std::string& bone) const {
    int index = data_->findBone(bone);
    if (index < 0) return Matrix::identity();
    computeWorld();
    return world_[static_cast<std::size_t>(index)];
}

Matrix Armature::slotMatrix(std::size_t slot) const {
    const SlotData& s = data_->slots()[slot];
    const Texture& picture = *pictures_[slot];
    return world_[static_cast<std::size_t>(s.bone)] * localMatrix(s.x, s.y, s.rotation, 1, 1) *
           Matrix::translation(-picture.width() / 2, -picture.height() / 2);
}

Rect Armature::localBounds() const {
    if (pictures_.empty()) return {};
    computeWorld();
    Rect bounds;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        Rect r = slotMatrix(i).apply(Rect{0, 0, pictures_[i]->width(), pictures_[i]->height()});
        bounds = i == 0 ? r : bounds.united(r);
    }
    return bounds;
}

void Armature::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    if (pictures_.empty()) return;
    computeWorld();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        double alpha = parentAlpha * worldAlpha_[static_cast<std::size_t>(data_->slots()[i].bone)];
        if (alpha > 0) painter.drawTexture(toTarget * slotMatrix(i), *pictures_[i], color_, alpha);
    }
}

void Armature::dispose() {
    playing_ = false;
    onComplete_ = nullptr;
    pictures_.clear();
    DisplayObject::dispose();
}

}  // namespace plat
