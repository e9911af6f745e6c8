// The full sprite of a level: assembly from the layout, the extras, the motions of ships,
// airships and sleds, the per-level controls and the release of what the sprites used.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/FlurryH.h"
#include "assets/AnimSubtextFunction.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/FlagWaving.h"
#include "assets/FrameAnimation.h"
#include "assets/FrameStep.h"
#include "assets/Ksound.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/particles/ParticleSystem.h"

// The parsed skeleton and atlas of one armature name. getArmature keeps them in _rgfactory so that
// further copies are built without reading the files again.
struct AssetBlock::ArmatureFactory {
    std::shared_ptr<const plat::ArmatureData> data;
    std::shared_ptr<plat::TextureAtlas> atlas;
};

namespace {

constexpr double kPi = std::numbers::pi;

double uniform01() { return plat::CosmeticRandom::unit(); }

// These two armatures belong to the water: addArmatures puts them on the sprite itself instead of
// the rocking group, and shipFrame does not turn them.
bool fMotionPart(const std::string& name) { return name == "wake" || name == "float"; }

bool fParticles(const plat::DisplayObject& object) {
    return dynamic_cast<const plat::ParticleSystem*>(&object) != nullptr;
}

// Without a host juggler nothing is added, and the object simply stays still.
void addJuggled(const std::shared_ptr<plat::Animatable>& object) {
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(object);
}

void removeJuggled(const plat::Animatable* object) {
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->remove(object);
}

// Listens once for the object leaving the stage.
void onceRemovedFromStage(const std::shared_ptr<plat::DisplayObject>& object, std::function<void()> action) {
    // The listener needs its own id to remove itself, but the id is known only after it has been
    // added; the shared number is filled in then and read when the event comes.
    auto id = std::make_shared<plat::ListenerId>(0);
    // A plain pointer is enough, as the object is alive while it sends the event; a shared one
    // would make the object hold itself through its listener.
    plat::DisplayObject* key = object.get();
    *id = object->addEventListener(plat::events::kRemovedFromStage, [key, id, action = std::move(action)](plat::Event&) {
        key->removeEventListener(*id);
        action();
    });
}

}  // namespace

namespace {

// Never destroyed: asset sets are static too and take their armatures off it when they go, which
// may be after any function-local static of this file has gone.
const std::shared_ptr<plat::Juggler>& armatureJuggler() {
    static const auto* clock = new std::shared_ptr<plat::Juggler>(std::make_shared<plat::Juggler>());
    return *clock;
}

}  // namespace

// One clock drives the armatures of all sets. Each call joins it to the host's juggler if it is
// not there, so it also follows a host that was replaced or emptied. With no host the clock is
// returned but not advanced by this code.
plat::Juggler& AssetBlock::armatureClock() {
    const auto& clock = armatureJuggler();
    plat::Juggler* host = AssetHost::juggler();
    if (host && !host->contains(clock.get())) host->add(clock);
    return *clock;
}

// Functions are built at the first request and kept by the address of the spec list. A level
// without specs gets a shared empty list, so callers can loop without a test.
const AssetBlock::RgAnimFunc& AssetBlock::getRgAnimFunc(int level) {
    static const RgAnimFunc none;
    const auto it = mplevel_rganimFunc.find(level);
    if (it == mplevel_rganimFunc.end() || !it->second) return none;
    auto& functions = _mpspec_rgfunc[it->second.get()];
    if (!functions) {
        functions = std::make_shared<RgAnimFunc>();
        for (const AnimSubtextSpec& desc : *it->second) functions->push_back(AnimSubtextFunction::fromSpec(desc));
    }
    return *functions;
}

// --- Assembly ---

void AssetBlock::setCurrentFullSprite(std::shared_ptr<plat::Sprite> sprite) { _sprite = std::move(sprite); }

void AssetBlock::getFullSprite(int level, const AssetScale& scale, bool fOn, SpriteCallback callback, int iPlus) {
    auto sprite = std::make_shared<plat::Sprite>();
    // Set before the load, since the motions and their frame steps work on _sprite. A later call
    // replaces it, and the motions then act on the newer sprite.
    _sprite = sprite;
    // Callbacks that may come late hold this weak token and test it before touching the set, which
    // may have been destroyed by then.
    std::weak_ptr<int> alive = _lifetime;
    getImage(level, scale, fOn, [this, alive, sprite, level, &scale, fOn, callback = std::move(callback)](std::shared_ptr<plat::Image> image) {
        if (alive.expired()) return;
        // Index 0 puts the picture beneath whatever was added to the sprite while it loaded.
        sprite->addChildAt(image, 0);
        // Only a picture that is still white takes the layout's colour, so a tint given earlier is
        // kept. ensureAtlas comes first because the colour is read from the level's layout.
        if (image->color() == plat::colors::kWhite) {
            ensureAtlas(level, scale, [this, alive, image, level] {
                if (alive.expired()) return;
                const auto reader = getAssetXML(level);
                image->setColor(reader ? reader->color() : plat::colors::kWhite);
            });
        }
        if (fBuildFullSpriteWhenAdded) {
            // The sprite owns this listener, so the listener holds it weakly; otherwise neither
            // would be freed.
            std::weak_ptr<plat::Sprite> weak = sprite;
            auto id = std::make_shared<plat::ListenerId>(0);
            *id = sprite->addEventListener(plat::events::kAddedToStage, [this, alive, weak, id, level, &scale, fOn](plat::Event&) {
                const auto held = weak.lock();
                if (!held || alive.expired()) return;
                // Removed at the first event, so a sprite that leaves the stage and returns does
                // not get its parts twice.
                held->removeEventListener(*id);
                loadFinish(held, level, scale, fOn);
            });
        } else {
            loadFinish(sprite, level, scale, fOn);
        }
        // Called after the listener is in place, so a caller may put the sprite on the stage right
        // here and still have its parts added. At this moment flag, parts and effects may not be
        // there yet.
        callback(sprite);
    }, iPlus);
}

void AssetBlock::loadFinish(const std::shared_ptr<plat::Sprite>& sprite, int level, const AssetScale& scale, bool fOn) {
    std::weak_ptr<int> alive = _lifetime;
    // Held weakly, so a sprite dropped while the atlas loads is freed and not built.
    std::weak_ptr<plat::Sprite> weak = sprite;
    ensureAtlas(level, scale, [this, alive, weak, level, &scale, fOn] {
        const auto held = weak.lock();
        if (!held || alive.expired()) return;
        plat::Sprite& full = *held;
        // A rocking ship turns its hull, flag, parts and other armatures as one group about the
        // sprite's origin; the water's rings and wake stay level beside it. The group is made
        // before the parts, so no bound part ever leaves the stage to be regrouped.
        std::shared_ptr<plat::DisplayObjectContainer> parts = held;
        std::shared_ptr<plat::Sprite> group;
        if (fAnimateShip && !fAnimateAirship) {
            group = std::make_shared<plat::Sprite>();
            // The list is copied because adding a child to the group takes it out of the sprite,
            // which would change the list during the loop.
            const auto children = full.children();
            for (const auto& child : children) group->addChild(child);
            full.addChild(group);
            parts = group;
        }
        // With fFlagOnlyWhenOn the flag flies on the "on" picture only, otherwise on the off
        // picture only; no setting shows it on both.
        if (fFlagOnlyWhenOn ? fOn : !fOn) addFlagAnimation(parts, level, scale);
        // Effects go to the sprite and not to the group, so they do not turn with the hull.
        if (!fEffectsOnlyWhenOn || fOn) addParticleEffects(held, level, scale);
        const auto reader = getAssetXML(level);
        // Added after the flag, so parts marked fAbove cover it.
        if (reader && !reader->XMLSubtextures().empty()) addAssetAnim(*parts, level, scale, fOn);
        if (reader && !reader->getXMLListArmature().empty()) {
            armatureClock();
            addArmatures(full, *parts, level, fOn);
        }
        // The motions come last because they work on the children added above. The airship flag
        // wins over the ship flag, and a sled moves only in its "on" state.
        if (fAnimateAirship) {
            animateAirship(60);
        } else if (fAnimateShip) {
            animateShip(held, group);
        } else if (fAnimateSled && fOn) {
            animateSled(held);
        }
    });
}

void AssetBlock::addAssetAnim(plat::DisplayObjectContainer& parts, int level, const AssetScale& scale, bool fOn) {
    const auto reader = getAssetXML(level);
    const auto atlasName = reader ? reader->getAtlasName() : std::nullopt;
    const auto atlas = atlasName ? _assetman.getTextureAtlas(*atlasName) : nullptr;
    // A level without a layout, without an atlas name or whose atlas is not loaded gets no parts.
    if (!atlas) return;
    const double s = scaleNumber(scale);
    for (const XMLSubtexture& entry : reader->XMLSubtextures()) {
        if (!entry.fAppears(fOn)) continue;
        std::shared_ptr<plat::Image> image;
        if (entry.mc) {
            // The frames of a clip are the atlas textures whose names begin with the entry's name
            // and an underscore.
            auto frames = atlas->getTextures(entry.name + "_");
            if (frames.empty()) continue;
            // An fps of 0 in the layout stands for 45.
            auto clip = std::make_shared<FrameAnimation>(std::move(frames), entry.fps == 0 ? 45 : entry.fps);
            // A random first frame keeps equal clips out of step: with 10 frames a draw of 0.57
            // starts at frame 5.
            clip->setCurrentFrame(static_cast<int>(clip->numFrames() * uniform01()));
            clip->play();
            addJuggled(clip);
            plat::Animatable* key = clip.get();
            onceRemovedFromStage(clip, [key] { removeJuggled(key); });
            image = clip;
        } else {
            auto texture = atlas->getTexture(entry.name);
            if (!texture) continue;
            image = std::make_shared<plat::Image>(std::move(texture));
        }
        // The layout's places are divided by the scale's number, so x 300 at a number of 2 becomes
        // 150.
        image->setPosition(entry.x / s, entry.y / s);
        // Layout angles count in half turns: 0.5 becomes a quarter turn and 1 a half turn.
        image->setSkewX(entry.skewX * kPi);
        image->setSkewY(entry.skewY * kPi);
        image->setRotation(entry.rotation * kPi);
        // Pivots are fractions of the picture's size: 0.5 with a width of 80 gives 40. They are
        // taken before the entry's own scale is set.
        if (entry.pivotX != 0) image->setPivotX(entry.pivotX * image->width());
        if (entry.pivotY != 0) image->setPivotY(entry.pivotY * image->height());
        image->setScaleX(entry.scaleX);
        image->setScaleY(entry.scaleY);
        if (entry.fAbove) {
            parts.addChild(image);
        } else {
            // Each such part goes to the very bottom, so of two the later entry lies beneath the
            // earlier one.
            parts.addChildAt(image, 0);
        }
        // airshipFrame looks for this name and leaves the shadow where it is while the rest rises
        // and sinks.
        if (entry.fShadow()) image->setName("shadow");
        const std::string id = entry.idAnim.value_or("");
        for (const auto& function : getRgAnimFunc(level)) {
            // Name and id must both match, so two entries with the same texture can move
            // differently.
            if (function->nameTexture() == entry.name && function->idAnim() == id) function->setImage(image, &scale);
        }
    }
}

// --- Armatures ---

std::shared_ptr<plat::Armature> AssetBlock::getArmature(const std::string& name) {
    // The lookup creates an empty entry for a new name. Each failure below erases it again, so a
    // later call tries afresh once the files are there.
    auto& factory = _rgfactory[name];
    if (!factory) {
        // Read from the files' own text: written back from their documents, a deep file's text
        // would grow with the square of its depth.
        const std::string* skeleton = _assetman.getXmlText(name + "_skeleton");
        const std::string* description = _assetman.getXmlText(name + "_atlas");
        const auto texture = _assetman.getTexture(name + "_texture");
        if (!skeleton || !description || !texture) {
            _rgfactory.erase(name);
            return nullptr;
        }
        auto data = plat::ArmatureData::fromXml(*skeleton);
        auto atlas = plat::TextureAtlas::fromXml(*description, texture);
        if (!data || !atlas) {
            plat::log("armature \"{}\" of {} cannot be read: {}", name, stfolder(), !data ? data.error() : atlas.error());
            _rgfactory.erase(name);
            return nullptr;
        }
        factory = std::make_shared<ArmatureFactory>(ArmatureFactory{*data, *atlas});
    }
    // Every call builds a new armature from the shared data, so copies can play at different
    // times.
    auto armature = plat::Armature::create(factory->data, *factory->atlas);
    if (!armature) {
        plat::log("armature \"{}\" of {} cannot be built: {}", name, stfolder(), armature.error());
        return nullptr;
    }
    return *armature;
}

void AssetBlock::addArmature(const std::shared_ptr<plat::Armature>& armature, double delay, double duration) {
    // Kept until releaseFullSpriteState, which takes it off the clock and disposes of it.
    _rgarmature.push_back(armature);
    std::weak_ptr<plat::Armature> weak = armature;
    auto start = [weak, duration] {
        const auto held = weak.lock();
        // A delayed start may come after the armature was freed or disposed of, and then does
        // nothing.
        if (!held || held->isDisposed()) return;
        armatureClock().add(held);
        (void)held->play("anim", duration, true);
    };
    plat::Juggler* juggler = AssetHost::juggler();
    // Without a host juggler there is nothing to count the delay, so the armature starts at once.
    if (delay <= 0 || !juggler) {
        start();
        return;
    }
    // Remembered so that a release can cancel starts still to come.
    _delayedCall.push_back(juggler->delayCall(delay, std::move(start)));
}

void AssetBlock::addArmatures(plat::Sprite& sprite, plat::DisplayObjectContainer& parts, int level, bool fOn) {
    const auto reader = getAssetXML(level);
    // Armatures are placed by the device's scale, while atlas parts use the scale the sprite was
    // asked for.
    const double device = AssetScale::scale();
    for (const XMLArmature& entry : reader->getXMLListArmature()) {
        if (!entry.fAppears(fOn)) continue;
        if (!_assetman.getTexture(entry.name + "_texture")) continue;
        plat::DisplayObjectContainer& target = fMotionPart(entry.name) ? static_cast<plat::DisplayObjectContainer&>(sprite) : parts;
        auto place = [&entry](plat::DisplayObjectContainer& container, const std::shared_ptr<plat::DisplayObject>& object) {
            if (entry.fAbove) {
                container.addChild(object);
            } else {
                container.addChildAt(object, 0);
            }
        };
        // A duration of zero or less in the layout becomes 6.
        const double duration = entry.duration > 0 ? entry.duration : 6;
        const int cAnim = std::max(1, entry.cAnim);
        std::shared_ptr<plat::Sprite> holder;
        // Several copies share a holder with the entry's name, so they take one place in the
        // drawing order and animateShip finds them by name as it would a single armature.
        if (cAnim > 1) {
            holder = std::make_shared<plat::Sprite>();
            holder->setName(entry.name);
            place(target, holder);
        }
        for (int copy = 0; copy < cAnim; ++copy) {
            auto armature = getArmature(entry.name);
            // The copies use the same files, so when one cannot be built the rest are not tried.
            if (!armature) break;
            armature->setName(entry.name);
            armature->setPosition(entry.x / device, entry.y / device);
            armature->setSkewX(entry.skewX * kPi);
            armature->setSkewY(entry.skewY * kPi);
            armature->setRotation(entry.rotation * kPi);
            // A scale of 0 counts as not given and becomes 1.
            armature->setScaleX(entry.scaleX == 0 ? 1 : entry.scaleX);
            armature->setScaleY(entry.scaleY == 0 ? 1 : entry.scaleY);
            place(holder ? *holder : target, armature);
            // Copies in a holder start 2 seconds apart: three of them at 0, 2 and 4. A single one
            // starts at once.
            addArmature(armature, holder ? copy * 2.0 : 0.0, duration);
        }
    }
}

// --- Flag and effects ---

void AssetBlock::addFlagAnimation(const std::shared_ptr<plat::DisplayObjectContainer>& container, int level,
                                  const AssetScale& scale) {
    // A set has one flag at a time, so the flag of an earlier sprite is destroyed even if the new
    // level has none.
    if (_flagwaving) {
        _flagwaving->destroy();
        _flagwaving.reset();
    }
    const auto reader = getAssetXML(level);
    if (!reader || !reader->fHasFlagAnimation()) return;
    const auto bitmap = _assetman.getBitmap("flag" + std::to_string(level));
    if (!bitmap) {
        // The missing picture is reported and the sprite goes on without a flag.
        FlurryH::trackTextureMiss(getFolder(scale) + "flag" + std::to_string(level) + ".png");
        return;
    }
    auto texture = plat::Texture::fromSource(bitmap, fDownscaleFlag ? 0.5 : 1.0);
    auto flag = std::make_shared<FlagWaving>(std::move(texture), reader->getFlagAnimations(), *reader, scale);
    container->addChild(flag);
    addJuggled(flag);
    _flagwaving = flag;
    static std::vector<Ksound*> flaps{&Ksound::Flag_Flap, &Ksound::Flag_Flap2};
    Ksound::Flag_Flap.playConcurrentLoop(flaps);
}

void AssetBlock::addParticleEffects(const std::shared_ptr<plat::DisplayObjectContainer>& container, int level,
                                    const AssetScale& scale) {
    std::weak_ptr<int> alive = _lifetime;
    std::weak_ptr<plat::DisplayObjectContainer> weak = container;
    std::weak_ptr<AssetXML> weakReader = getAssetXML(level);
    AssetHost::delayCall(0.1, [this, alive, weak, weakReader, level, &scale] {
        const auto reader = weakReader.lock();
        const auto target = weak.lock();
        // A level released meanwhile has a new reader, or none.
        if (alive.expired() || !target || !reader || getAssetXML(level) != reader) return;
        const double s = scaleNumber(scale);
        for (const XMLParticle& entry : reader->getParticleEffects()) {
            // A refinery's effects begin silently here, though startParticles can still play their
            // sounds later.
            if (!fRefinery) entry.playSound();
            auto system = entry.getParticleSystem();
            if (!system) continue;
            plat::ParticleSettings& settings = system->settings();
            // Only lengths and speeds are divided: a speed of 200 at a number of 2 becomes 100.
            // Times and angles do not depend on the picture's size.
            settings.sourcePositionVariance.x /= s;
            settings.speed /= s;
            settings.speedVariance /= s;
            settings.gravity.x /= s;
            settings.gravity.y /= s;
            settings.startSize /= s;
            settings.finishSize /= s;
            system->setEmitterPosition(entry.x() / s, entry.y() / s);
            system->start();
            if (entry.fBeneath()) {
                target->addChildAt(system, 0);
            } else {
                target->addChild(system);
            }
            addJuggled(system);
            // Kept so that the controls and the release can reach the running systems.
            _rgpartsys.push_back(system);
        }
    });
}

// --- Motions ---

void AssetBlock::addFrameStep(const std::shared_ptr<plat::Sprite>& sprite, std::function<void(double)> step) {
    std::weak_ptr<int> alive = _lifetime;
    auto frameStep = std::make_shared<FrameStep>(sprite, [alive, step = std::move(step)](double seconds) {
        if (!alive.expired()) step(seconds);
    });
    addJuggled(frameStep);
    _rgframestep.push_back(frameStep);
    std::weak_ptr<FrameStep> weakStep = frameStep;
    onceRemovedFromStage(sprite, [weakStep] {
        if (const auto held = weakStep.lock()) held->cancel();
    });
}

void AssetBlock::animateShip(const std::shared_ptr<plat::Sprite>& sprite, const std::shared_ptr<plat::Sprite>& group) {
    _angleStart = 0;
    // Each call moves its child to the bottom, so the last one ends lowest: the float ring, then
    // the wake, then the ship.
    sprite->setChildIndex(group.get(), 0);
    if (const auto wake = sprite->getChildByName("wake")) sprite->setChildIndex(wake.get(), 0);
    if (const auto ring = sprite->getChildByName("float")) sprite->setChildIndex(ring.get(), 0);
    addFrameStep(sprite, [this](double seconds) { shipFrame(seconds); });
    // Ships also rise and sink, with half the 60 used for airships.
    animateAirship(30);
}

void AssetBlock::shipFrame(double seconds) {
    if (!_sprite) return;
    // At 1.24 radians a second one full swing takes about 5.1 seconds.
    _angleStart += seconds * 1.24;
    // The largest tilt is pi / 128, about 1.4 degrees to either side.
    const double tilt = std::sin(_angleStart) * kPi / 128;
    for (const auto& child : _sprite->children()) {
        if (fMotionPart(child->name()) || fParticles(*child)) continue;
        child->setRotation(tilt);
    }
}

void AssetBlock::animateAirship(double amplitude) {
    if (!_sprite) return;
    _dyRange = amplitude / scaleNumber(AssetScale::Large);
    _angleAirship = 0;
    _rgdyOrig.clear();
    std::weak_ptr<int> alive = _lifetime;
    // The effects arrive after 0.1 seconds, so waiting 0.2 lets their systems be among the
    // children whose heights are recorded.
    AssetHost::delayCall(0.2, [this, alive] {
        if (alive.expired() || !_sprite) return;
        const auto sprite = _sprite;
        // Heights are matched to children by index, so the order of the children must stay the
        // same while the motion runs. A child added at the end later has no height and stays
        // still.
        _rgdyOrig.clear();
        for (const auto& child : sprite->children()) {
            if (const auto* system = dynamic_cast<const plat::ParticleSystem*>(child.get())) {
                _rgdyOrig.emplace_back(system->settings().sourcePosition.y);
            } else {
                _rgdyOrig.emplace_back(child->y());
            }
        }
        addFrameStep(sprite, [this](double seconds) { airshipFrame(seconds); });
        // With the heights cleared, airshipFrame has nothing left to move.
        onceRemovedFromStage(sprite, [this, alive] {
            if (!alive.expired()) _rgdyOrig.clear();
        });
    });
}

void AssetBlock::airshipFrame(double seconds) {
    if (!_sprite) return;
    // The angle grows by one radian a second, so one rise and fall takes about 6.3 seconds.
    _angleAirship += seconds;
    const double dy = std::sin(_angleAirship) * _dyRange;
    const auto& children = _sprite->children();
    for (std::size_t i = 0; i < children.size() && i < _rgdyOrig.size(); ++i) {
        plat::DisplayObject& child = *children[i];
        if (!_rgdyOrig[i] || child.name() == "shadow" || child.name() == "wake") continue;
        if (auto* system = dynamic_cast<plat::ParticleSystem*>(&child)) {
            // For effects the emitter is moved, not the display object. Here and below the offset
            // is added to the recorded height, so rounding does not build up over the frames.
            system->setEmitterPosition(system->settings().sourcePosition.x, *_rgdyOrig[i] + dy);
        } else {
            child.setY(*_rgdyOrig[i] + dy);
        }
    }
}

void AssetBlock::animateSled(const std::shared_ptr<plat::Sprite>& sprite) { hopSled(sprite); }

// One hop that starts the next when it ends. The chain stops once the sprite is gone or has no
// parent, or when there is no host juggler.
void AssetBlock::hopSled(const std::weak_ptr<plat::Sprite>& weak) {
    const auto sprite = weak.lock();
    plat::Juggler* juggler = AssetHost::juggler();
    if (!sprite || !sprite->parent() || !juggler) return;
    // Between 15 and 45 layout units, brought to the device's scale.
    const double dip = (uniform01() * 30 + 15) / AssetScale::scale();
    std::weak_ptr<int> alive = _lifetime;
    // Two runs with reverse go down and back up, so the next hop starts from the same height. The
    // wait before each is at least 0.3 seconds plus a random part.
    juggler->tween(sprite, 0.2, {{plat::TweenProperty::Y, sprite->y() + dip}},
                   {.transition = plat::transitions::easeInOut, .delay = 0.3 + uniform01(), .repeatCount = 2,
                    .reverse = true, .onComplete = [this, alive, weak] {
                        if (!alive.expired()) hopSled(weak);
                    }});
}

// --- Controls ---

void AssetBlock::pauseParticles(int level) {
    if (const auto reader = getAssetXML(level)) {
        for (const XMLParticle& entry : reader->getParticleEffects()) entry.stopSound();
    }
    // The level chooses only the sounds; the systems of the whole set are stopped.
    for (const auto& system : _rgpartsys) system->stop();
}

void AssetBlock::startParticles(int level) {
    // The first system stands for all of them: if it is already playing the sounds are not started
    // again, so repeated calls do no harm.
    if (!_rgpartsys.empty() && !_rgpartsys.front()->isPlaying()) {
        if (const auto reader = getAssetXML(level)) {
            for (const XMLParticle& entry : reader->getParticleEffects()) entry.playSound();
        }
    }
    for (const auto& system : _rgpartsys) system->start();
}

void AssetBlock::pauseAnimFunc(int level) {
    for (const auto& function : getRgAnimFunc(level)) function->pause();
}

void AssetBlock::startAnimFunc(int level) {
    for (const auto& function : getRgAnimFunc(level)) function->unpause();
}

// The multiplier 1 is the normal speed, as resetAnimFunc uses it. Levels that share a spec list
// change speed together.
void AssetBlock::speedAnimFunc(double multiplier, int level) {
    for (const auto& function : getRgAnimFunc(level)) function->setSpeed(multiplier);
}

void AssetBlock::resetAnimFunc(int level) { speedAnimFunc(1, level); }

// --- Release ---

void AssetBlock::releaseFullSpriteState() {
    _sprite.reset();
    // Cancelled before the armatures are disposed of, so no delayed start is left to reach them.
    for (const auto& call : _delayedCall) call->cancel();
    _delayedCall.clear();
    _rgfactory.clear();
    for (const auto& step : _rgframestep) {
        if (const auto held = step.lock()) held->cancel();
    }
    _rgframestep.clear();
    for (const auto& armature : _rgarmature) {
        // Not through armatureClock: at exit the frame animator it joins may be gone.
        armatureJuggler()->remove(armature.get());
        armature->dispose();
    }
    _rgarmature.clear();
    for (const auto& system : _rgpartsys) {
        // Taken off the juggler first, so a disposed system is not advanced again.
        removeJuggled(system.get());
        system->stop(true);
        system->dispose();
    }
    _rgpartsys.clear();
    if (_flagwaving) {
        _flagwaving->destroy();
        _flagwaving.reset();
    }
}

// The layout names what the level loaded, so without it nothing is released here. It is read
// throughout and therefore erased last.
void AssetBlock::disposeFullSpriteAssets(int level) {
    const auto reader = getAssetXML(level);
    if (!reader) return;
    for (const XMLParticle& entry : reader->getParticleEffects()) entry.stopSound();
    if (const auto atlas = reader->getAtlasName()) {
        for (const XMLSubtexture& entry : reader->XMLSubtextures()) {
            const std::string id = entry.idAnim.value_or("");
            for (const auto& function : getRgAnimFunc(level)) {
                // Only functions bound to this layout's parts are disposed of, by the same match
                // of name and id that addAssetAnim used.
                if (function->nameTexture() == entry.name && function->idAnim() == id) function->dispose();
            }
        }
        _assetman.removeTextureAtlas(*atlas);
    }
    // Only the large plain and "on" textures are removed; those of smaller scales stay in the
    // store.
    _assetman.removeTexture(getStTexture(level, AssetScale::Large));
    _assetman.removeTexture(getStTexture(level, AssetScale::Large, true));
    _assetman.removeXml(std::to_string(level));
    _assetman.removeBitmap("flag" + std::to_string(level));
    for (const XMLArmature& entry : reader->getXMLListArmature()) {
        _assetman.removeTexture(entry.name + "_texture");
        _assetman.removeXml(entry.name + "_skeleton");
        _assetman.removeXml(entry.name + "_atlas");
    }
    // This clears the state of the whole set and not just this level's, so a full sprite of
    // another level from the same set stops moving too.
    releaseFullSpriteState();
    mplevel_assetxml.erase(level);
}
