#pragma once
#include <functional>
#include <memory>

#include "assets/AssetScale.h"

class AssetBlock;
class Kavatar;
namespace plat {
class Image;
}

// The advisor picture set: an advisor's main picture at her picture number and her head at the
// next; pictures 2 and 4 are other characters who speak in some dialogs.
namespace AvatarPictures {
using Deliver = std::function<void(std::shared_ptr<plat::Image>)>;
inline constexpr int cAssets = 5;
// The plundering captain who reports a plunder trip.
inline constexpr int iassetCaptain = 2;

AssetBlock& assetblock();
// Where the pictures come from instead of the set, when set (a test's pictures that arrive at once).
inline std::function<void(int iasset, Deliver)> pictureSource;
void getImage(int iasset, const AssetScale& scale, Deliver deliver);
void getImageMain(const Kavatar& kavatar, Deliver deliver, const AssetScale& scale = AssetScale::Large);
void getImageHead(const Kavatar& kavatar, Deliver deliver, const AssetScale& scale = AssetScale::Large);
// Lets her main picture's large texture go once her dialog has closed.
void disposeMain(const Kavatar& kavatar);
}  // namespace AvatarPictures
