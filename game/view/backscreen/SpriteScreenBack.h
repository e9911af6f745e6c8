#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class Building;
class Kresource;
class KspriteBackground;
class Mine;

// The scene layer behind the HUD: one scene at a time, the home scene or a job's. A scene is asked
// for, arrives once its picture has, and is then given its panel by the screen manager (which sets
// fCallbackCalled). A request made while the current scene has not arrived or has no panel yet is
// dropped, not queued. The scenes' taps and animations come with the scene screens; until then a
// scene is its background row.
class SpriteScreenBack : public plat::Sprite {
public:
    using Callback = std::function<void()>;
    using SpriteCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;
    // Builds the background of a row and hands it over, now or later.
    using SceneSource = std::function<void(KspriteBackground& row, SpriteCallback callback)>;

    static const std::shared_ptr<SpriteScreenBack>& inst();

    // The home scene.
    void addSpriteBackgroundLogo(Callback callback);
    void addSpriteBackgroundHarvest(const Kresource& kresource, Callback callback);
    void addSpriteBackgroundMine(const Mine& mine, bool fTouchable, Callback callback);
    // An unfinished building, lowered by dy.
    void addSpriteBackgroundBuild(const Building& building, double dy, Callback callback);
    void addSpriteBackgroundBuildFinished(const Building& building, bool fAnimate, double dy, Callback callback);
    // The scene takes no taps while a bottom menu or the like covers it.
    void disableScreen();
    void enableScreen();

    bool fCurrentScreenLoaded = true;
    bool fCallbackCalled = true;
    bool fHomeScreen = false;
    void setSceneSource(SceneSource source) { _sceneSource = std::move(source); }
    // Back to no scene and the rows' own pictures, as at start.
    void reset();
    std::string typeName() const override { return "SpriteScreenBack"; }

private:
    void show(KspriteBackground& row, bool fHome, bool fTouchable, double dy, Callback callback);

    std::shared_ptr<plat::Sprite> _spriteCurrent;
    SceneSource _sceneSource;
};
