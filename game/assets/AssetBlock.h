#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/AnimSubtextSpec.h"
#include "assets/AssetStore.h"
#include "assets/AssetXML.h"
#include "assets/PictureLoader.h"

class AnimSubtextFunction;
class AssetScale;
class FlagWaving;
class FrameStep;
class Kloadtype;
class Kspecialevent;

namespace plat {
class Armature;
class DelayedCall;
class DisplayObjectContainer;
class Image;
class Juggler;
class ParticleSystem;
class Sprite;
class Texture;
class TextureAtlas;
}  // namespace plat

// One picture set: numbered level pictures (0, 1, 2, ...) at every asset scale, a layout file
// per level, optional "on" pictures, flag bitmaps, atlases and armature files. Each set loads into
// its own store, a level at a scale at a time, through the picture loader. Every set registers
// itself for the staged download.
class AssetBlock {
public:
    using TextureCallback = std::function<void(std::shared_ptr<plat::Texture>)>;
    using TexturesCallback = std::function<void(std::vector<std::shared_ptr<plat::Texture>>)>;
    using ImageCallback = std::function<void(std::shared_ptr<plat::Image>)>;
    using UrlsCallback = std::function<void(std::vector<std::string>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;
    using RgAnimFunc = std::vector<std::shared_ptr<AnimSubtextFunction>>;
    using FileList = PictureLoader::Files;

    explicit AssetBlock(std::string folder, int cAssets = 1, const Kspecialevent* kspecialevent = nullptr);
    virtual ~AssetBlock();
    AssetBlock(const AssetBlock&) = delete;
    AssetBlock& operator=(const AssetBlock&) = delete;

    // Every set made in this run, in the order they were made.
    static const std::vector<AssetBlock*>& rgassetblock();
    // The registered set of that folder, else one made for it with cAssets pictures and kept for
    // the run.
    static AssetBlock& forFolder(const std::string& folder, int cAssets);
    // The sets of the whole run stay registered; a test that walks the registry takes out those
    // it did not name and puts them back in front when it ends.
    static std::vector<AssetBlock*> setAsideForTests(const std::vector<AssetBlock*>& kept);
    static void bringBackForTests(const std::vector<AssetBlock*>& setAside);

    virtual int cAssets() const { return _cAssets; }
    virtual const std::string& stfolder() const { return _folder; }
    virtual double getPercentDxEmpty();
    virtual std::string getFolder(const AssetScale& scale) const;
    virtual std::string getFolderXMLInternal() const;
    virtual void getTextureBlockLevel(const AssetScale& scale, int levelMax, TexturesCallback callback,
                                      bool fWithOn = false);
    // The layout file to read for a level: the calendar variant of the shortest active period
    // that has one, else the plain file.
    virtual std::string getFileXML(int level) const;
    virtual void ensureAtlas(int level, const AssetScale& scale, std::function<void()> callback);
    virtual void disposeFullSpriteAssets(int level);
    virtual bool fHasAssets() const;
    virtual void getAllFileUrlsInternal(int scaleHighest, UrlsCallback callback, const Kloadtype& kloadtype);
    virtual void addToUrlList(int level, const std::string& folderPicture, std::vector<std::string>& list);
    virtual std::string getStTexture(int level, const AssetScale& scale, bool fOn = false) const;
    virtual void getTexture(int level, const AssetScale& scale, bool fOn, TextureCallback callback);
    virtual void getImageBlack(int level, const AssetScale& scale, ImageCallback callback, double alpha = 0.4);
    virtual bool fHasTexture(int level, const AssetScale& scale) const;
    virtual void getImage(int level, const AssetScale& scale, bool fOn, ImageCallback callback, int ngp = 0);
    virtual double getDxUpgrade(int level);
    virtual double getDyUpgrade(int level);
    virtual double getPercentOffsetX();
    virtual double getPercentOffsetY();
    virtual void disposeTexture(int level, const AssetScale& scale, bool fOn = false);
    virtual void removeAll();

    // --- Full sprites: the level picture with its flags, effects, parts, armatures and motion ---

    // Hands back the container as soon as the level picture is in it; the extras follow when it
    // first reaches the stage (at once for sets with fBuildFullSpriteWhenAdded off).
    virtual void getFullSprite(int level, const AssetScale& scale, bool fOn, SpriteCallback callback, int iPlus = 0);
    // Public because a scene that lays an on-state sprite over a plain one adds these itself.
    void addFlagAnimation(const std::shared_ptr<plat::DisplayObjectContainer>& container, int level, const AssetScale& scale);
    void addParticleEffects(const std::shared_ptr<plat::DisplayObjectContainer>& container, int level, const AssetScale& scale);
    void pauseParticles(int level);
    void startParticles(int level);
    void pauseAnimFunc(int level);
    void startAnimFunc(int level);
    void speedAnimFunc(double multiplier, int level);
    void resetAnimFunc(int level);
    // The moving functions of a level, made once from its records; levels that share a record
    // list share the functions. Empty for a level without any.
    const RgAnimFunc& getRgAnimFunc(int level);

    const std::shared_ptr<plat::Sprite>& currentFullSprite() const { return _sprite; }
    const std::vector<std::shared_ptr<plat::ParticleSystem>>& rgpartsys() const { return _rgpartsys; }
    const std::vector<std::shared_ptr<plat::Armature>>& rgarmature() const { return _rgarmature; }
    const std::shared_ptr<FlagWaving>& flagwaving() const { return _flagwaving; }
    // The one clock every armature of the application moves on: it joins the frame animator once
    // and advances by the real elapsed time, one step a frame, however many sets show armatures.
    static plat::Juggler& armatureClock();

    std::shared_ptr<AssetXML> getAssetXML(int level) const;
    AssetStore& assetman() { return _assetman; }
    const AssetStore& assetman() const { return _assetman; }
    bool fLoading() const { return _fLoading; }

    // Flags, set by the members of the family in their constructors.
    bool fOnTextureOverridesPreviousImage = false;
    bool fFlagOnlyWhenOn = false;
    bool fRefinery = false;
    bool fEffectsOnlyWhenOn = false;
    bool fOnlyLoadOn = false;
    bool fLoadTextureAtlasForAllScales = false;
    bool fBuildFullSpriteWhenAdded = true;
    bool fAnimateShip = false;
    bool fAnimateAirship = false;
    bool fAnimateSled = false;
    bool fSkeleton = false;
    bool fSpecial = false;
    bool fAvatar = false;
    bool fDownscaleFlag = true;
    bool fDownloadLowerScales = true;
    bool fHasOnImage = false;

    const Kspecialevent* kspecialevent;
    std::map<int, std::shared_ptr<AssetXML>> mplevel_assetxml;
    // One list may serve several levels; the sprite builder binds each to the level's parts.
    std::map<int, std::shared_ptr<std::vector<AnimSubtextSpec>>> mplevel_rganimFunc;
    std::vector<int> _rgiNoOnImage;

    static constexpr const char* folderOffsetXML = "xml";
    static std::string getFolder(const std::string& folder, const AssetScale& scale);
    static std::string getFolderXML(const std::string& folder);
    static std::string getUrlAsset(int scaleNumber);
    // Lists a relative path for the staged download when it is not on the device.
    static void addFileExternal(const std::string& path, std::vector<std::string>& list);

    // Newest set first, each set's textures in name order; the two lists pair up by index.
    static std::vector<std::shared_ptr<plat::Texture>> getAllLoadedTexture();
    static std::vector<std::string> getAllStTexturePath();


protected:
    // Adds the level's extras to a full sprite.
    virtual void loadFinish(const std::shared_ptr<plat::Sprite>& sprite, int level, const AssetScale& scale, bool fOn);
    virtual void loadTexture(int level, const AssetScale& scale, bool fOn, TextureCallback callback);
    bool fSpecialXmlExists(int level) const;
    void loadFlag(int level, const AssetScale& scale, bool fOn, TextureCallback callback, bool fDownloadTried);
    void readLayouts(std::function<void()> callback);
    void getImageAttempt(int level, const AssetScale& scale, bool fOn, ImageCallback callback, int ngp, int attempt);
    void appendLevelFiles(int level, int scaleNumber, int scaleHighest, std::vector<std::string>& list);

    // A load of this set runs, or its store holds files not read yet.
    bool fBusy() const { return _fLoading || _assetman.fQueued(); }
    // A call that arrives while the set is busy asks again once the load has ended.
    void waitForLoad(std::function<void()> retry);
    // Called at the end of every load, after its own caller has its answer.
    void answerWaiting();

    void setCurrentFullSprite(std::shared_ptr<plat::Sprite> sprite);

    bool _fLoading = false;

private:
    void addAssetAnim(plat::DisplayObjectContainer& parts, int level, const AssetScale& scale, bool fOn);
    void addArmatures(plat::Sprite& sprite, plat::DisplayObjectContainer& parts, int level, bool fOn);
    std::shared_ptr<plat::Armature> getArmature(const std::string& name);
    void addArmature(const std::shared_ptr<plat::Armature>& armature, double delay, double duration);
    void animateShip(const std::shared_ptr<plat::Sprite>& sprite, const std::shared_ptr<plat::Sprite>& group);
    void shipFrame(double seconds);
    void animateAirship(double amplitude);
    void airshipFrame(double seconds);
    void animateSled(const std::shared_ptr<plat::Sprite>& sprite);
    void hopSled(const std::weak_ptr<plat::Sprite>& sprite);
    void addFrameStep(const std::shared_ptr<plat::Sprite>& sprite, std::function<void(double)> step);
    // Ends every motion, armature, effect and flag of the set's full sprites.
    void releaseFullSpriteState();

    // A parsed skeleton and its atlas, kept for the copies of one armature.
    struct ArmatureFactory;

    std::shared_ptr<plat::Sprite> _sprite;
    std::vector<std::shared_ptr<plat::ParticleSystem>> _rgpartsys;
    std::vector<std::shared_ptr<plat::Armature>> _rgarmature;
    std::shared_ptr<FlagWaving> _flagwaving;
    std::vector<std::shared_ptr<plat::DelayedCall>> _delayedCall;
    double _angleStart = 0;
    double _angleAirship = 0;
    double _dyRange = 0;
    std::vector<std::optional<double>> _rgdyOrig;
    std::map<const std::vector<AnimSubtextSpec>*, std::shared_ptr<RgAnimFunc>> _mpspec_rgfunc;
    std::map<std::string, std::shared_ptr<ArmatureFactory>> _rgfactory;
    std::vector<std::weak_ptr<FrameStep>> _rgframestep;
    // Delayed calls and frame steps hold this weakly, so none outlives the set.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    std::vector<std::function<void()>> _rgwaiting;

    std::string _folder;
    int _cAssets;
    AssetStore _assetman;
};

// The scale number of an asset scale (1, 2, 4, 8 or 16).
int scaleNumber(const AssetScale& scale);
