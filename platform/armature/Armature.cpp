/*
 * Plays a skeleton's animations on several tracks and draws its slots' pictures at the resulting
 * bones. Each frame advanceTime moves the tracks' clocks and pose rebuilds poses_ from the setup
 * pose, applying the tracks in order; drawing and measuring then derive world matrices from poses_
 * on demand. The pictures stand in slot order, so one index serves both lists. Tracks hold plain
 * pointers to animations, which stay valid because the armature shares ownership of the skeleton
 * data.
 */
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

double AnimationMixes::seconds(const std::string& from, const std::string& to) const {
    // The pair is directed: a mix set from one animation to another says nothing about the way
    // back. A missing pair gives 0, which start takes as an immediate switch.
    const auto it = seconds_.find({from, to});
    return it == seconds_.end() ? 0.0 : it->second;
}

Result<std::shared_ptr<Armature>> Armature::create(std::shared_ptr<const ArmatureData> data, const TextureAtlas& atlas,
                                                   const std::string& skin, AnimationMixes mixes) {
    if (!data) return Error{"armature without a skeleton"};
    auto regions = data->slotRegions(skin);
    if (!regions) return Error{regions.error()};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (std::size_t i = 0; i < data->slots().size(); ++i) {
        const std::string& region = (*regions)[i];
        auto texture = atlas.getTexture(region);
        if (!texture) {
            return Error{"armature slot \"" + data->slots()[i].name + "\": the atlas has no region \"" + region + "\""};
        }
        pictures.push_back(std::move(texture));
    }
    return std::shared_ptr<Armature>(new Armature(std::move(data), std::move(pictures), std::move(mixes)));
}

Result<std::shared_ptr<Armature>> Armature::load(const std::string& skeletonPath, const std::string& atlasPath,
                                                 double textureScale, double unitsPerPixel) {
    auto data = ArmatureData::load(skeletonPath);
    if (!data) return Error{data.error()};
    auto atlas = TextureAtlas::load(atlasPath, textureScale, unitsPerPixel);
    if (!atlas) return Error{atlasPath + ": " + atlas.error()};
    return create(std::move(data.value()), **atlas);
}

Armature::Armature(std::shared_ptr<const ArmatureData> data, std::vector<std::shared_ptr<Texture>> pictures,
                   AnimationMixes mixes)
    : data_(std::move(data)), pictures_(std::move(pictures)), mixes_(std::move(mixes)) {
    // Fills poses_ at once, so the armature can be drawn or measured before anything plays.
    data_->setupPose(poses_);
}

Result<const AnimationData*> Armature::find(int track, const std::string& animation) const {
    if (track < 0 || track >= trackCount) {
        return Error{"armature has no track " + std::to_string(track) + ", only 0 to " + std::to_string(trackCount - 1)};
    }
    const AnimationData* found = data_->findAnimation(animation);
    if (!found) return Error{"armature has no animation \"" + animation + "\""};
    return found;
}

void Armature::start(Track& track, const AnimationData& animation, bool loop, double speed) {
    // Only one outgoing animation is kept: a switch during a mix drops the older one and fades
    // from the animation that was coming in.
    track.previous = nullptr;
    track.mixTime = track.mixDuration = 0;
    if (track.animation) {
        const double mix = mixes_.seconds(track.animation->name, animation.name);
        if (mix > 0) {
            track.previous = track.animation;
            track.previousTime = track.time;
            track.previousLoop = track.loop;
            track.mixDuration = mix;
        }
    }
    track.animation = &animation;
    // time wraps or stops with the animation, while elapsed keeps counting from the start for the
    // queue's delays.
    track.time = track.elapsed = 0;
    track.speed = speed;
    track.loop = loop;
    track.playing = true;
    stopped_ = false;
}

Result<void> Armature::play(const std::string& animation, double runSeconds, std::optional<bool> loop) {
    auto found = find(0, animation);
    if (!found) return Error{found.error()};
    tracks_[0].queue.clear();
    // A 2 second animation asked to run in 0.5 seconds gets speed 4; zero or less means its
    // natural speed.
    start(tracks_[0], **found, loop.value_or((*found)->loop), runSeconds > 0 ? (*found)->duration / runSeconds : 1.0);
    pose();
    return {};
}

Result<void> Armature::setAnimation(int track, const std::string& animation, bool loop) {
    auto found = find(track, animation);
    if (!found) return Error{found.error()};
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.queue.clear();
    start(t, **found, loop, 1.0);
    pose();
    return {};
}

Result<void> Armature::addAnimation(int track, const std::string& animation, bool loop, double delay) {
    auto found = find(track, animation);
    if (!found) return Error{found.error()};
    Track& t = tracks_[static_cast<std::size_t>(track)];
    if (!t.animation && t.queue.empty()) t.elapsed = 0;
    t.queue.push_back({*found, loop, delay});
    // Advancing by zero lets an idle track start its first entry now if it is due, instead of a
    // frame later.
    if (!t.animation && delay <= 0) {
        advanceTrack(t, 0);
        pose();
    }
    return {};
}

void Armature::clearTrack(int track) {
    if (track < 0 || track >= trackCount) return;
    tracks_[static_cast<std::size_t>(track)] = Track{};
    pose();
}

void Armature::setToSetupPose() {
    for (Track& track : tracks_) track = Track{};
    data_->setupPose(poses_);
}

const std::string& Armature::currentAnimation(int track) const {
    if (track < 0 || track >= trackCount) return noAnimation_;
    // An animation that has finished without looping is still named, because the track keeps it to
    // hold its last pose.
    const AnimationData* animation = tracks_[static_cast<std::size_t>(track)].animation;
    return animation ? animation->name : noAnimation_;
}

bool Armature::advanceTrack(Track& track, double seconds) {
    bool completed = false;
    track.elapsed += seconds;
    if (track.animation && track.playing) {
        const double duration = track.animation->duration;
        track.time += seconds * track.speed;
        if (track.time >= duration - kTimeSlack) {
            if (track.loop) {
                // With a duration of 1, time 2.3 counts 2 runs and leaves 0.3. A time just short
                // of 1 but within the slack also counts as a run, and max lifts its tiny negative
                // remainder to 0.
                const double runs = std::floor((track.time + kTimeSlack) / duration);
                track.time = std::max(0.0, track.time - runs * duration);
            } else {
                track.time = duration;
                track.playing = false;
            }
            completed = true;
        }
    }
    if (track.previous) {
        track.mixTime += seconds;
        track.previousTime += seconds;
        if (track.previousLoop) track.previousTime = std::fmod(track.previousTime, track.previous->duration);
        if (track.mixTime >= track.mixDuration) track.previous = nullptr;
    }
    if (!track.queue.empty()) {
        const Queued& next = track.queue.front();
        // The delay counts from the start of the run of the one playing, or from the queueing.
        const double startsAt = track.animation && next.delay <= 0 ? track.animation->duration / track.speed + next.delay
                                                                   : next.delay;
        if (track.elapsed >= startsAt - kTimeSlack) {
            // Copied because pop_front destroys the entry that next refers to.
            const Queued started = next;
            track.queue.pop_front();
            start(track, *started.animation, started.loop, 1.0);
        }
    }
    return completed;
}

void Armature::pose() {
    // Starting over each time lets values no track keys fall back to the setup pose.
    data_->setupPose(poses_);
    for (const Track& track : tracks_) {
        if (!track.animation) continue;
        if (!track.previous) {
            data_->apply(*track.animation, track.time, 1.0, poses_);
            continue;
        }
        // Each value moves from the old animation's pose to the new one's; a value only one of
        // them keys comes from or goes to the pose below this track.
        fadingOut_ = poses_;
        fadingIn_ = poses_;
        data_->apply(*track.previous, track.previousTime, 1.0, fadingOut_);
        data_->apply(*track.animation, track.time, 1.0, fadingIn_);
        // previous is set only together with a positive mixDuration, so this never divides by
        // zero. At 0.05 of 0.2 seconds t is 0.25, and a value going from 10 to 30 stands at 15.
        const double t = std::clamp(track.mixTime / track.mixDuration, 0.0, 1.0);
        auto mix = [t](double from, double to) { return from + (to - from) * t; };
        for (std::size_t i = 0; i < poses_.size(); ++i) {
            const BonePose& a = fadingOut_[i];
            const BonePose& b = fadingIn_[i];
            poses_[i] = {mix(a.x, b.x),           mix(a.y, b.y),           mix(a.rotation, b.rotation),
                         mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY), mix(a.alpha, b.alpha)};
        }
    }
}

void Armature::advanceTime(double seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative times.
    if (stopped_ || isDisposed() || !(seconds > 0)) return;
    const double scaled = seconds * timeScale_;
    bool completed = false;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const bool ended = advanceTrack(tracks_[i], scaled);
        // Only track 0 reports completion. The advance stands on its own line so that
        // short-circuiting can't skip a track.
        completed = completed || (i == 0 && ended);
    }
    pose();
    // A listener may play another animation; it is told once per frame however many runs ended.
    if (completed && onComplete_) {
        // Copied because the listener may replace or clear onComplete_, as dispose does, while it
        // is running.
        auto onComplete = onComplete_;
        onComplete();
    }
}

BonePose Armature::bonePose(const std::string& bone) const {
    int index = data_->findBone(bone);
    // An unknown name gets the first bone's pose, whereas boneMatrix answers the identity.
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
            // Relies on parents standing before their children in the list, so the parent's entry
            // is already current.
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
    // Reads world_ as it stands, so computeWorld must have run. The last shift centres the picture
    // on the slot: one of 40 by 20 moves by (-20, -10).
    return world_[static_cast<std::size_t>(s.bone)] * localMatrix(s.x, s.y, s.rotation, 1, 1) *
           Matrix::translation(-picture.width() / 2, -picture.height() / 2);
}

Rect Armature::localBounds() const {
    if (pictures_.empty()) return {};
    computeWorld();
    Rect bounds;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        Rect r = slotMatrix(i).apply(Rect{0, 0, pictures_[i]->width(), pictures_[i]->height()});
        // The first box replaces the default one, which would otherwise be joined in.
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
    stopped_ = true;
    onComplete_ = nullptr;
    // The loops above run over pictures_, so emptying it leaves nothing to draw or measure.
    pictures_.clear();
    DisplayObject::dispose();
}

}  // namespace plat
