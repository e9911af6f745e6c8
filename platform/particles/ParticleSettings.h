#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/display/Texture.h"

namespace plat {

// A colour with opacity, each channel in [0, 1] as particle-designer files write them.
struct ColorA {
    double r = 1, g = 1, b = 1, a = 1;
};

struct Vec2 {
    double x = 0, y = 0;
};

enum class EmitterType { Gravity = 0, Radial = 1 };

// Everything a particle system needs, read once from a particle-designer configuration (PEX XML):
//
//   <particleEmitterConfig>
//     <texture name="smoke.png"/>
//     <sourcePosition x="0" y="0"/>  <sourcePositionVariance x="8" y="0"/>
//     <speed value="40"/>  <speedVariance value="10"/>
//     <particleLifeSpan value="2"/>  <particleLifespanVariance value="0.5"/>
//     <angle value="270"/>  <angleVariance value="10"/>
//     <gravity x="0" y="-20"/>
//     <radialAcceleration value="0"/>  <radialAccelVariance value="0"/>
//     <tangentialAcceleration value="0"/>  <tangentialAccelVariance value="0"/>
//     <startColor red="1" green="1" blue="1" alpha="1"/>  <startColorVariance .../>
//     <finishColor .../>  <finishColorVariance .../>
//     <maxParticles value="40"/>
//     <startParticleSize value="24"/>  <startParticleSizeVariance value="4"/>
//     <finishParticleSize value="48"/>  <finishParticleSizeVariance value="0"/>
//     <duration value="-1"/>  <emitterType value="0"/>
//     <maxRadius value="0"/> <maxRadiusVariance/> <minRadius/> <minRadiusVariance/>
//     <rotatePerSecond/> <rotatePerSecondVariance/>
//     <rotationStart/> <rotationStartVariance/> <rotationEnd/> <rotationEndVariance/>
//     <blendFuncSource value="770"/>  <blendFuncDestination value="1"/>
//   </particleEmitterConfig>
//
// Element names are matched without regard to case, since tools disagree on it
// ("finishParticleSize" and "FinishParticleSize"); "radialAccelerationVariance" is read as well.
// A missing element leaves its default below. Angles are degrees, clockwise on screen, 0 pointing
// right: 270 points up. Positive gravity y pulls down.
//
// A file whose values would hang the emitter or flood the renderer is refused, naming the value:
// maxParticles must be 1 to 1000000, particleLifeSpan at least 0.001 seconds, and the start and
// finish sizes and their variances 0 to 2048 units. Colour channels outside [0, 1] are clamped as
// particles are born; any other finite number is taken as it is (a particle flung far away is
// simply not seen).
//
// Values are plain fields: a system copies them and callers adjust the copy.
struct ParticleSettings {
    static constexpr int kMaxParticles = 1000000;
    static constexpr double kMinLifespan = 0.001;
    static constexpr double kMaxSize = 2048;

    std::string textureName;
    std::shared_ptr<Texture> texture;

    EmitterType emitterType = EmitterType::Gravity;
    Vec2 sourcePosition, sourcePositionVariance;
    double speed = 0, speedVariance = 0;
    double lifespan = 1, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    Vec2 gravity;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    ColorA startColor, finishColor;
    ColorA startColorVariance{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
    int maxParticles = 0;
    double startSize = 0, startSizeVariance = 0;
    double finishSize = 0, finishSizeVariance = 0;
    // Seconds of emission after start(); negative or 0: until stopped.
    double duration = -1;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    // OpenGL blend factors as the designer writes them; a destination of 1 (GL_ONE) adds light.
    // A number that is no blend factor keeps the default.
    int blendFuncSource = 770, blendFuncDestination = 771;

    bool isAdditive() const { return blendFuncDestination == 1; }
    // Particles a second: enough to keep maxParticles alive at the mean lifespan.
    double emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }

    // `texture` may be null (the settings then draw nothing); the configuration must still be whole.
    static Result<ParticleSettings> parse(std::string_view xml, std::shared_ptr<Texture> texture);
    // Reads the configuration and the PNG its `texture` element names, beside the configuration.
    static Result<ParticleSettings> load(const std::string& configPath, double textureScale = 1.0);
};

}  // namespace plat
