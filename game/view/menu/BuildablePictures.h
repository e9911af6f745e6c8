#pragma once
#include <functional>
#include <memory>

class AssetBlock;
class AssetScale;
class Building;
class Kbuildable;
namespace plat {
class DisplayObject;
class Image;
}

// The pictures the build menus show of a kind: a level not placed as a silhouette, a placed
// building by its build state. Both come transparent and fade in over secondsFade.
namespace BuildablePictures {
using Deliver = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
inline constexpr double secondsFade = 0.15;
inline constexpr double alphaSilhouette = 0.4;
// Replaces the picture sets' level pictures (tests): the kind, the level and where it goes.
using ImageSource = std::function<void(const Kbuildable&, int level, std::function<void(std::shared_ptr<plat::Image>)>)>;
inline ImageSource imageSource;

// The registered picture set of the kind's folder, else the family's member of it, else one made for it
// and kept.
AssetBlock& assetblock(const Kbuildable& kbuildable);
void getSilhouette(const Kbuildable& kbuildable, int level, const AssetScale& scale, Deliver deliver);
// The level's dark picture with the share paid drawn in, from the bottom up; the finished
// picture once it is built.
void getBuilding(Building& building, Deliver deliver);
// Scales dob down to fit the box and centres it on (x, y) of its parent.
void fitCentred(plat::DisplayObject& dob, double maxWidth, double maxHeight, double x, double y);
}  // namespace BuildablePictures
