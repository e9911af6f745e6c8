#pragma once
#include "assets/AssetBlock.h"

namespace plat {
class Sprite;
}

// The treasure chests: closed (plain) and open ("on") pictures, and one lock picture per chest
// drawn once for every lock still shut, at the places the chest's layout gives.
class AssetBlockChests : public AssetBlock {
public:
    AssetBlockChests();

    // The chests' set, made (and so registered for the download) at the first call.
    static AssetBlockChests& inst();

    // Closed pictures, lock pictures and layouts of chests 0 to levelMax - 1 (all four for -1).
    // Meant for the smaller scales only; asking at the large scale is a programming error.
    void getTextureBlockLevel(const AssetScale& scale, int levelMax, TexturesCallback callback,
                              bool fWithOn = false) override;
    void addToUrlList(int level, const std::string& folderPicture, std::vector<std::string>& list) override;
    void disposeImages(int level, const AssetScale& scale);
    // The closed chest with that many locks (at most the layout's), scaled 1.1; a chest whose
    // layout cannot be found comes back alone at scale 1.
    void getSpriteWithLocks(int level, const AssetScale& scale, int cLock,
                            std::function<void(std::shared_ptr<plat::Sprite>)> callback);

    std::string getStLock(int level, const AssetScale& scale) const;
};
