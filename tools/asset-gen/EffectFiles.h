#pragma once

#include "tools/asset-gen/OutputTree.h"

#include <string>
#include <vector>

namespace assetgen {

// --- Particle effects: designer configurations (PEX XML) and their textures, shipped in the
// application folder as "particles/<name>.pex" beside "particles/<texture>.png". ---

enum class ParticleShape { Soft, Star, Spark, Puff };

struct ParticleTexture {
    std::string name;  // file name without ".png"
    ParticleShape shape = ParticleShape::Soft;
    int size = 64;     // pixels; particles are scaled to their own size when drawn
};

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// One effect, in the configuration's own terms: degrees clockwise with 270 pointing up, positive
// gravity y pulling down, sizes and speeds in scale-1 pixels.
struct ParticleRecipe {
    std::string name;
    std::string texture;
    int emitterType = 0;  // 0 gravity, 1 radial
    int maxParticles = 0;
    double lifespan = 1, lifespanVariance = 0;
    double angle = 270, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    double spreadX = 0, spreadY = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0;
    Rgba startColor, startColorVariance{0, 0, 0, 0}, finishColor, finishColorVariance{0, 0, 0, 0};
    double startSize = 0, startSizeVariance = 0, finishSize = 0;
    double rotationEnd = 0;
    double duration = -1;  // seconds; -1 until stopped
    bool fAdditive = false;
};

const std::vector<ParticleTexture>& particleTextures();
const std::vector<ParticleRecipe>& particleRecipes();
std::string particleConfigXml(const ParticleRecipe& recipe);
void writeParticleFiles(OutputTree& app);

// --- Armatures of full sprites: for each picture folder and asset scale,
// "<folder>/<M>/<M>_skeleton.xml", "<M>_texture.png" and "<M>_texture.xml", all in that scale's
// pixels (the game places an armature in stage units of the device's scale). ---

// The block folders of the ships that float and leave a wake; one building turns its sails.
std::vector<std::string> shipFoldersWithArmatures();
inline constexpr const char* kSailsFolder = "building/small_farm";
// "float", "wake" and "sails".
std::vector<std::string> armatureNames();
void writeArmatureFiles(OutputTree& served);

} // namespace assetgen
