/*
 * Loads a numbered picture set into its own store, hands out textures and images from it, and
 * lists the files the staged download still has to bring. A texture already held is answered at
 * once; otherwise loadTexture brings picture and layout, then armature files, then the atlas, and
 * loadFlag ends the load. `_fLoading` and the store's queue mark the set as busy, and picture
 * requests arriving then are parked in `_rgwaiting` until answerWaiting starts them again. Parsed
 * layouts stay in `mplevel_assetxml`, where offsets, atlas names and download lists are read from.
 */
#include "assets/AssetBlock.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "app/Ktimespecial.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/Kloadtype.h"
#include "data/NewGamePlus.h"
#include "helpers/DebugMode.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace {

// A function-local static, so a set constructed during static initialisation finds the list
// already built. Since the first constructor finishes after the list does, the list also outlives
// static sets, whose destructors still erase from it.
std::vector<AssetBlock*>& registry() {
    static std::vector<AssetBlock*> blocks;
    return blocks;
}

void debugLine(const std::string& text) {
    if (DebugMode::fEnabled) plat::log("{}", text);
}

bool fContains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Accepts plain digits only, at most eight of them, so the std::stoi that follows in
// getAllFileUrlsInternal cannot overflow: the largest value is 99999999. An empty text is refused.
bool fNumber(const std::string& text) {
    return !text.empty() && text.size() < 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Cuts the scale's value to a whole number, which serves as a part of texture names and as the
// divisor for layout offsets.
int scaleNumber(const AssetScale& scale) { return static_cast<int>(scale.value()); }

AssetBlock::AssetBlock(std::string folder, int cAssets, const Kspecialevent* event)
    : kspecialevent(event), _folder(std::move(folder)), _cAssets(cAssets) {
    // With this off, getAllFileUrlsInternal lists one scale for the set instead of three.
    if (_folder == "workers") fDownloadLowerScales = false;
    registry().push_back(this);
}

// Motions and effects end first, while the members they use still exist. The registry entry must
// go as well, or the walks over all sets would follow a dangling pointer.
AssetBlock::~AssetBlock() {
    releaseFullSpriteState();
    auto& blocks = registry();
    blocks.erase(std::remove(blocks.begin(), blocks.end(), this), blocks.end());
}

const std::vector<AssetBlock*>& AssetBlock::rgassetblock() { return registry(); }

std::vector<AssetBlock*> AssetBlock::setAsideForTests(const std::vector<AssetBlock*>& kept) {
    auto& blocks = registry();
    std::vector<AssetBlock*> setAside;
    // The predicate both collects and removes, so the sets taken out keep their registry order and
    // bringBackForTests can insert them as one run.
    std::erase_if(blocks, [&](AssetBlock* block) {
        if (std::find(kept.begin(), kept.end(), block) != kept.end()) return false;
        setAside.push_back(block);
        return true;
    });
    return setAside;
}

// A registered set wins whatever its picture count, so `cAssets` matters only when a set is made
// here. The new set registers itself in its constructor and is found by the loop next time; the
// map owns it, and still finds it while it is set aside from the registry.
AssetBlock& AssetBlock::forFolder(const std::string& folder, int cAssets) {
    for (AssetBlock* block : rgassetblock())
        if (block->stfolder() == folder) return *block;
    static std::map<std::string, std::unique_ptr<AssetBlock>> made;
    auto& block = made[folder];
    if (!block) block = std::make_unique<AssetBlock>(folder, cAssets);
    return *block;
}

void AssetBlock::bringBackForTests(const std::vector<AssetBlock*>& setAside) {
    auto& blocks = registry();
    blocks.insert(blocks.begin(), setAside.begin(), setAside.end());
}

// --- Paths ---

std::string AssetBlock::getFolder(const std::string& folder, const AssetScale& scale) {
    return scale.folder() + "/" + folder + "/";
}

std::string AssetBlock::getFolderXML(const std::string& folder) { return std::string(folderOffsetXML) + "/" + folder + "/"; }

// Scale number 1 has no digit in its folder: 1 gives "assets/", 2 gives "assets2/".
std::string AssetBlock::getUrlAsset(int s) { return s == 1 ? "assets/" : "assets" + std::to_string(s) + "/"; }

std::string AssetBlock::getFolder(const AssetScale& scale) const { return getFolder(_folder, scale); }

std::string AssetBlock::getFolderXMLInternal() const { return getFolderXML(_folder); }

// The name under which a picture is held in the store: level 3 at scale number 2 is "3_2", its on
// picture "3_2_On". Loading, lookup and release all build it here, so an override changes them
// together.
std::string AssetBlock::getStTexture(int level, const AssetScale& scale, bool fOn) const {
    return std::to_string(level) + "_" + std::to_string(scaleNumber(scale)) + (fOn ? "_On" : "");
}

bool AssetBlock::fHasTexture(int level, const AssetScale& scale) const {
    return _assetman.getTexture(getStTexture(level, scale)) != nullptr;
}

// Judges the whole set by one file, the Large picture of level 0.
bool AssetBlock::fHasAssets() const { return PictureLoader::fOnDevice(getFolder(AssetScale::Large) + "0.png"); }

std::shared_ptr<AssetXML> AssetBlock::getAssetXML(int level) const {
    const auto it = mplevel_assetxml.find(level);
    return it == mplevel_assetxml.end() ? nullptr : it->second;
}

// --- Layout files ---

bool AssetBlock::fSpecialXmlExists(int level) const {
    // Follows the same naming and order as getFileXML; the two must agree, or loadTexture would
    // read a layout again without finding the variant that called for it.
    const std::string stem = getFolderXMLInternal() + std::to_string(level);
    for (const Ktimespecial* period : Ktimespecial::rgActive()) {
        if (PictureLoader::fOnDevice(stem + "_" + period->stid() + ".xml")) return true;
    }
    return false;
}

std::string AssetBlock::getFileXML(int level) const {
    const std::string stem = getFolderXMLInternal() + std::to_string(level);
    for (const Ktimespecial* period : Ktimespecial::rgActive()) {
        const std::string variant = stem + "_" + period->stid() + ".xml";
        if (PictureLoader::fOnDevice(variant)) return variant;
    }
    return stem + ".xml";
}

// This value and the two offsets below come from level 0's layout and stand for the whole set.
// They are 0 until that layout has been parsed.
double AssetBlock::getPercentDxEmpty() {
    const auto reader = getAssetXML(0);
    return reader ? reader->percentDxEmpty() : 0;
}
double AssetBlock::getPercentOffsetX() {
    const auto reader = getAssetXML(0);
    return reader ? reader->percentOffsetX() : 0;
}
double AssetBlock::getPercentOffsetY() {
    const auto reader = getAssetXML(0);
    return reader ? reader->percentOffsetY() : 0;
}
// Unlike the percentages above, the upgrade offsets belong to the level asked for; they too are 0
// without a parsed layout.
double AssetBlock::getDxUpgrade(int level) {
    const auto reader = getAssetXML(level);
    return reader ? reader->dxUpgrade() : 0;
}
double AssetBlock::getDyUpgrade(int level) {
    const auto reader = getAssetXML(level);
    return reader ? reader->dyUpgrade() : 0;
}

// A path that localFile does not accept is logged and left out, so it never reaches the download
// list. Duplicates are not filtered.
void AssetBlock::addFileExternal(const std::string& path, std::vector<std::string>& list) {
    if (!PictureLoader::localFile(path)) {
        plat::log("asset path refused: \"{}\"", path);
        return;
    }
    if (!PictureLoader::fOnDevice(path)) list.push_back(path);
}

// --- Loading ---

void AssetBlock::getTexture(int level, const AssetScale& scale, bool fOn, TextureCallback callback) {
    // With the texture held, the callback runs before this call returns, so callers must not count
    // on a later answer.
    if (auto texture = _assetman.getTexture(getStTexture(level, scale, fOn))) {
        callback(std::move(texture));
        return;
    }
    loadTexture(level, scale, fOn, std::move(callback));
}

void AssetBlock::loadTexture(int level, const AssetScale& scale, bool fOn, TextureCallback callback) {
    if (fBusy()) {
        debugLine("Assetman QUEUE WAITING for " + _folder);
        // The retry goes through getTexture, so a picture brought by the running load is answered
        // from the store without a second load. `scale` is captured by reference and must outlive
        // the wait.
        waitForLoad([this, level, &scale, fOn, callback = std::move(callback)]() mutable {
            getTexture(level, scale, fOn, std::move(callback));
        });
        return;
    }
    const std::string folder = getFolder(scale);
    // Scales are compared by address, so callers must pass the shared AssetScale::Large object; a
    // copy with the same value would not count as Large.
    const bool fLayoutScale = &scale == &AssetScale::Large || fLoadTextureAtlasForAllScales;
    FileList files;
    if (fSkeleton) {
        files.emplace_back(folder + "0.atlas", "0_" + std::to_string(scaleNumber(scale)));
        // Kept as the file's bytes: the figure's reader bounds their depth and reads them once.
        if (!_assetman.getByteArray("anim")) {
            const std::string anim = getFolderXMLInternal() + "anim.json";
            PictureLoader::queueFromDevice(_assetman, anim, "anim", AssetStore::Kind::Bytes);
        }
    }
    // The plain picture is skipped only for an "on" request of a set that loads nothing else;
    // loadFlag may then find no plain texture and answer with null.
    if (!(fOn && fOnlyLoadOn)) files.emplace_back(folder + std::to_string(level) + ".png", getStTexture(level, scale));
    // A held layout is normally reused, but when an active period has a variant the file is queued
    // again, because the one held under the level's name may be another.
    if (fLayoutScale && (fSpecialXmlExists(level) || !_assetman.getXml(std::to_string(level)))) {
        // Layouts ship with the application: a level without one simply has no extras.
        const std::string layout = getFileXML(level);
        PictureLoader::queueFromDevice(_assetman, layout, std::to_string(level), AssetStore::Kind::Xml);
    }
    if (fOn) {
        // A level without its own on picture loads the plain file under the "on" name. With level
        // 3 in `_rgiNoOnImage`, "3.png" at scale number 2 is held as "3_2_On", so later lookups
        // need no special case.
        const bool fOwnOn = fHasOnImage &&
                            std::find(_rgiNoOnImage.begin(), _rgiNoOnImage.end(), level) == _rgiNoOnImage.end();
        files.emplace_back(folder + std::to_string(level) + (fOwnOn ? "_On.png" : ".png"), getStTexture(level, scale, true));
    }
    // Set before the load starts, so a request made from here on waits; loadFlag clears it.
    _fLoading = true;
    // The calls that waited for this load are answered once its own caller has been.
    callback = [this, callback = std::move(callback)](std::shared_ptr<plat::Texture> texture) {
        callback(std::move(texture));
        answerWaiting();
    };
    // The loads are chained because armature and atlas names are known only once the layout has
    // been parsed. The callback is moved from stage to stage and answered at the end.
    PictureLoader::load(_assetman, std::move(files), [this, level, &scale, fOn, fLayoutScale, callback = std::move(callback)]() mutable {
        if (!fLayoutScale) {
            loadFlag(level, scale, fOn, std::move(callback), false);
            return;
        }
        // A fresh reader replaces the earlier one after each load at a layout scale. If the store
        // holds no layout, an earlier reader stays in place.
        if (auto doc = _assetman.getXml(std::to_string(level))) {
            mplevel_assetxml[level] = std::make_shared<AssetXML>(level, doc);
        }
        FileList armatureFiles;
        if (const auto reader = getAssetXML(level)) {
            for (const XMLArmature& armature : reader->getXMLListArmature()) {
                const std::string stem = getFolder(scale) + armature.name + "/" + armature.name;
                armatureFiles.emplace_back(stem + "_skeleton.xml", armature.name + "_skeleton");
                armatureFiles.emplace_back(stem + "_texture.png", armature.name + "_texture");
                // Kept apart from the picture: armature atlases are written in their own
                // scale's pixels, unlike the scale-1 descriptions the store pairs up.
                armatureFiles.emplace_back(stem + "_texture.xml", armature.name + "_atlas");
            }
        }
        PictureLoader::load(_assetman, std::move(armatureFiles), [this, level, &scale, fOn, callback = std::move(callback)]() mutable {
            ensureAtlas(level, scale, [this, level, &scale, fOn, callback = std::move(callback)]() mutable {
                loadFlag(level, scale, fOn, std::move(callback), false);
            });
        });
    });
}

void AssetBlock::loadFlag(int level, const AssetScale& scale, bool fOn, TextureCallback callback, bool fDownloadTried) {
    // Cleared before any answer, so a caller that asks for its next picture inside the callback is
    // not held back by the load that has just ended.
    _fLoading = false;
    auto texture = _assetman.getTexture(getStTexture(level, scale));
    // For overriding sets the on texture takes the plain one's place if it is held; otherwise the
    // plain texture remains the answer. Sets without the override get the on picture laid in by
    // getImageAttempt.
    if (fOn && fOnTextureOverridesPreviousImage) {
        if (auto on = _assetman.getTexture(getStTexture(level, scale, true))) texture = on;
    }
    if (&scale != &AssetScale::Large) {
        callback(std::move(texture));
        return;
    }
    // Flags are handled for Large requests only, yet the bitmap itself comes from one scale
    // further down unless the set turns `fDownscaleFlag` off.
    const AssetScale& flagScale = fDownscaleFlag ? scale.getDown(1) : scale;
    const std::string flagFile = getFolder(flagScale) + "flag" + std::to_string(level) + ".png";
    if (PictureLoader::queueFromDevice(_assetman, flagFile, "flag" + std::to_string(level), AssetStore::Kind::Bitmap)) {
        _assetman.loadQueue([callback = std::move(callback), texture = std::move(texture)] { callback(texture); });
        return;
    }
    const auto reader = getAssetXML(level);
    // A flag missing from the device is fetched only if the layout has a flag animation, and only
    // once: the second pass arrives with `fDownloadTried` set and, if the file is still absent,
    // answers without a flag.
    if (!fDownloadTried && reader && reader->fHasFlagAnimation()) {
        PictureLoader::fetch(flagFile, [this, level, &scale, fOn, callback = std::move(callback)](const PictureLoader::Arrival&) mutable {
            loadFlag(level, scale, fOn, std::move(callback), true);
        });
        return;
    }
    callback(std::move(texture));
}

void AssetBlock::ensureAtlas(int level, const AssetScale& scale, std::function<void()> callback) {
    const std::string name = std::to_string(level);
    // Runs once the layout is in the store, either at once or after the queued read below. It
    // makes the reader if no load has done so, since the atlas name comes from it.
    auto withLayout = [this, level, &scale, name, callback = std::move(callback)]() mutable {
        if (!getAssetXML(level)) mplevel_assetxml[level] = std::make_shared<AssetXML>(level, _assetman.getXml(name));
        const auto atlas = getAssetXML(level)->getAtlasName();
        // No atlas named, or one already held: the callback runs straight away.
        if (!atlas || _assetman.getTextureAtlas(*atlas)) {
            callback();
            return;
        }
        const std::string description = getFolderXMLInternal() + *atlas + ".xml";
        // The description is queued before the picture load and under the same name, which is how
        // the store pairs the two. A missing description is logged and the picture is loaded all
        // the same.
        if (!PictureLoader::queueFromDevice(_assetman, description, *atlas, AssetStore::Kind::Xml)) {
            plat::log("atlas description missing: {}", description);
        }
        PictureLoader::load(_assetman, {{getFolder(scale) + *atlas + ".png", *atlas}}, std::move(callback));
    };
    if (_assetman.getXml(name)) {
        withLayout();
        return;
    }
    const std::string layout = getFileXML(level);
    PictureLoader::queueFromDevice(_assetman, layout, name, AssetStore::Kind::Xml);
    PictureLoader::loadQueued(_assetman, std::move(withLayout));
}

void AssetBlock::getImage(int level, const AssetScale& scale, bool fOn, ImageCallback callback, int ngp) {
    getImageAttempt(level, scale, fOn, std::move(callback), ngp, 0);
}

void AssetBlock::getImageAttempt(int level, const AssetScale& scale, bool fOn, ImageCallback callback, int ngp,
                                 int attempt) {
    getTexture(level, scale, fOn, [this, level, &scale, fOn, callback = std::move(callback), ngp,
                                   attempt](std::shared_ptr<plat::Texture> texture) mutable {
        // An overlay's "on" load may hand back nothing; the next pass finds the "on" picture held.
        // A texture still missing then could not be had at all and shows as the placeholder
        // rather than being asked for again and again.
        if (!texture && attempt == 0) {
            getImageAttempt(level, scale, fOn, std::move(callback), ngp, 1);
            return;
        }
        if (!texture) texture = PictureLoader::placeholderTexture();
        auto image = std::make_shared<plat::Image>(texture);
        if (ngp > 0) image->setColor(NewGamePlus::getColorPlus(ngp));
        // Here `texture` is the plain picture, so the on picture is looked up separately and
        // replaces the image if held. Overriding sets skip this, as loadFlag has already swapped
        // the texture.
        if (fOn && !fOnTextureOverridesPreviousImage) {
            if (auto on = _assetman.getTexture(getStTexture(level, scale, true))) image = std::make_shared<plat::Image>(on);
        }
        if (const auto reader = getAssetXML(level); reader && (reader->offsetX() != 0 || reader->offsetY() != 0)) {
            // Layout offsets are divided by the scale number to fit the picture's own pixels: an x
            // offset of 40 at scale number 2 becomes a pivot of -20.
            const double s = scaleNumber(scale);
            image->setPivot(-reader->offsetX() / s, -reader->offsetY() / s);
        }
        callback(std::move(image));
    });
}

void AssetBlock::getImageBlack(int level, const AssetScale& scale, ImageCallback callback, double alpha) {
    // Each request gets an image of its own, so the colour and alpha set here do not touch other
    // images that share the texture.
    getImage(level, scale, false, [callback = std::move(callback), alpha](std::shared_ptr<plat::Image> image) {
        image->setColor(0x000000);
        image->setAlpha(alpha);
        callback(std::move(image));
    });
}

void AssetBlock::getTextureBlockLevel(const AssetScale& scale, int levelMax, TexturesCallback callback, bool fWithOn) {
    if (&scale == &AssetScale::Large) debugLine("Should only load many level texture when not loading large ones");
    // -1 asks for the whole set. It is resolved before the wait below, so a retried call keeps the
    // same count; levels run from 0 to `levelMax` - 1.
    if (levelMax == -1) levelMax = cAssets();
    if (fBusy()) {
        debugLine("Should only load many level texture when not loading large ones");
        waitForLoad([this, &scale, levelMax, callback = std::move(callback), fWithOn]() mutable {
            getTextureBlockLevel(scale, levelMax, std::move(callback), fWithOn);
        });
        return;
    }
    FileList files;
    const std::string folder = getFolder(scale);
    for (int level = 0; level < levelMax; ++level) {
        files.emplace_back(folder + std::to_string(level) + ".png", getStTexture(level, scale));
        if (fWithOn) files.emplace_back(folder + std::to_string(level) + "_On.png", getStTexture(level, scale, true));
    }
    _fLoading = true;
    PictureLoader::load(_assetman, std::move(files), [this, &scale, levelMax, callback = std::move(callback)] {
        // Textures that could not be had are left out, so an index in the answer is not always a
        // level: if level 2 of 4 is missing, index 2 holds level 3. On pictures are loaded but not
        // handed back; they are reached through the store.
        std::vector<std::shared_ptr<plat::Texture>> textures;
        for (int level = 0; level < levelMax; ++level) {
            if (auto texture = _assetman.getTexture(getStTexture(level, scale))) textures.push_back(texture);
        }
        _fLoading = false;
        callback(std::move(textures));
        answerWaiting();
    });
}

void AssetBlock::waitForLoad(std::function<void()> retry) { _rgwaiting.push_back(std::move(retry)); }

void AssetBlock::answerWaiting() {
    // If the answered caller has already started another load, the list is left alone and the end
    // of that load comes back here.
    if (_rgwaiting.empty() || fBusy()) return;
    // Each answer asks again from the start, on the frame loop when there is one, so a waiting
    // call never runs inside the load that made it wait; one that finds a new load running
    // waits for that one.
    AssetHost::delayCall(0, [lifetime = std::weak_ptr<int>(_lifetime), this, calls = std::exchange(_rgwaiting, {})] {
        if (lifetime.expired()) return;
        for (const auto& call : calls) call();
    });
}

// --- Release ---

void AssetBlock::disposeTexture(int level, const AssetScale& scale, bool fOn) {
    _assetman.removeTexture(getStTexture(level, scale, fOn));
}

// Empties the store only; parsed layouts in `mplevel_assetxml` remain, so offsets can still be
// read.
void AssetBlock::removeAll() { _assetman.purge(); }

std::vector<std::shared_ptr<plat::Texture>> AssetBlock::getAllLoadedTexture() {
    std::vector<std::shared_ptr<plat::Texture>> textures;
    const auto& blocks = registry();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        for (const std::string& name : (*it)->_assetman.getTextureNames()) textures.push_back((*it)->_assetman.getTexture(name));
    }
    return textures;
}

// Must walk sets and names exactly as getAllLoadedTexture does. The lists match by index only if
// no texture is added or removed between the two calls.
std::vector<std::string> AssetBlock::getAllStTexturePath() {
    std::vector<std::string> names;
    const auto& blocks = registry();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        for (const std::string& name : (*it)->_assetman.getTextureNames()) names.push_back(name);
    }
    return names;
}

// --- File lists of the staged download ---

void AssetBlock::readLayouts(std::function<void()> callback) {
    const auto folder = PictureLoader::localFile(getFolderXMLInternal());
    // The error_code overloads report a missing or unreadable folder through `error` instead of
    // throwing; such a folder simply queues nothing.
    std::error_code error;
    if (folder && std::filesystem::is_directory(*folder, error)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
            if (entry.is_regular_file(error)) files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the queue the same on every run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string name = file.filename().string();
            // Only names starting with a digit are taken as layouts, which passes over atlas
            // descriptions such as those named by letters, and JSON files.
            if (name.empty() || name[0] < '0' || name[0] > '9' || fContains(name, "json")) continue;
            // The leading digits give the level, so a variant such as "12_x.xml" is skipped too
            // when layout "12" is already held. Otherwise it is stored under its stem "12_x",
            // apart from the plain layout.
            const std::string number = name.substr(0, name.find_first_not_of("0123456789"));
            if (_assetman.getXml(number)) continue;
            _assetman.enqueue(file, file.stem().string(), AssetStore::Kind::Xml);
        }
    }
    PictureLoader::loadQueued(_assetman, std::move(callback));
}

void AssetBlock::appendLevelFiles(int level, int s, int scaleHighest, std::vector<std::string>& list) {
    const std::string picture = getUrlAsset(s) + _folder + "/";
    const std::string stLevel = std::to_string(level);
    const auto reader = getAssetXML(level);
    addFileExternal(picture + stLevel + ".png", list);
    if (fHasOnImage && std::find(_rgiNoOnImage.begin(), _rgiNoOnImage.end(), level) == _rgiNoOnImage.end()) {
        addFileExternal(picture + stLevel + "_On.png", list);
    }
    if (reader && reader->fHasFlagAnimation()) addFileExternal(picture + "flag" + stLevel + ".png", list);
    // Atlas and armature files are listed at the highest scale only, unless the set loads atlases
    // at all scales, in step with the condition in loadTexture. Without a parsed layout just the
    // pictures and the addToUrlList extras are listed.
    if (reader && (s == scaleHighest || fLoadTextureAtlasForAllScales)) {
        if (const auto atlas = reader->getAtlasName()) addFileExternal(picture + *atlas + ".png", list);
        for (const XMLArmature& armature : reader->getXMLListArmature()) {
            const std::string stem = picture + armature.name + "/" + armature.name;
            addFileExternal(stem + "_skeleton.xml", list);
            addFileExternal(stem + "_texture.png", list);
            addFileExternal(stem + "_texture.xml", list);
        }
    }
    addToUrlList(level, picture, list);
}

void AssetBlock::getAllFileUrlsInternal(int scaleHighest, UrlsCallback callback, const Kloadtype& kloadtype) {
    // A busy set answers with an empty list at once rather than waiting, so an empty answer does
    // not prove that every file is on the device.
    if (_assetman.fQueued() || _fLoading) {
        callback({});
        return;
    }
    debugLine("ASSETBLOCK FOLDER: " + _folder);
    readLayouts([this, scaleHighest, callback = std::move(callback), &kloadtype] {
        std::vector<std::string> list;
        std::vector<int> levels;
        for (const std::string& name : _assetman.getXmlNames()) {
            // Names such as "12_x" are passed over, so each level is counted once, by its plain
            // layout.
            if (!fNumber(name)) continue;
            const int level = std::stoi(name);
            mplevel_assetxml[level] = std::make_shared<AssetXML>(level, _assetman.getXml(name));
            levels.push_back(level);
        }
        const int cScale = fDownloadLowerScales ? 3 : 1;
        // Each step doubles the scale number: starting from 1, three steps give 1, 2 and 4.
        // `kloadtype` then decides for each level and scale whether it is listed; it is held by
        // reference and must live until the layouts are read.
        for (int i = 0, s = scaleHighest; i < cScale; ++i, s *= 2) {
            for (const int level : levels) {
                if (!kloadtype.fAdmits(_folder, level, s)) continue;
                appendLevelFiles(level, s, scaleHighest, list);
            }
        }
        callback(std::move(list));
        // Reading the layouts fills the store's queue, which makes the set busy, so picture
        // requests may have been parked meanwhile and need starting here.
        answerWaiting();
    });
}

// Adds nothing by default; appendLevelFiles calls it last for each admitted level and scale, so an
// override can append further paths.
void AssetBlock::addToUrlList(int, const std::string&, std::vector<std::string>&) {}
