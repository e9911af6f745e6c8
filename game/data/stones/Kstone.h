#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

class AssetBlockStones;
class AssetScale;
namespace plat {
class Image;
}

// A stone kind, as far as the player's stock of stones deals with one.
class Kstone {
public:
    explicit Kstone(std::string name, std::string ksound = {}) : _name(std::move(name)), _ksound(std::move(ksound)) {}
    Kstone(const Kstone&) = delete;
    Kstone& operator=(const Kstone&) = delete;
    virtual ~Kstone() = default;

    // Every stone kind of the base game, in table order.
    static const std::vector<Kstone*>& rg();
    // The stones' picture set, made (and so registered for the download) at the first call.
    static AssetBlockStones& assetblock();
    // Every stone picture at the large scale, into the set's store.
    static void loadTextureLarge(const std::function<void()>& callback = {});

    const std::string& name() const { return _name; }
    // The sound of using one; empty for none.
    const std::string& getKsound() const { return _ksound; }
    bool fHidden() const { return _fHidden; }
    void unhide() { _fHidden = false; }

    // Raises plat::events::kChange when the player's count of the kind changes.
    plat::EventDispatcher& events() { return _events; }

private:
    std::string _name;
    std::string _ksound;
    bool _fHidden = false;
    plat::EventDispatcher _events;
};

// The stones that are neither power, time nor stamina stones.
class KstoneOther : public Kstone {
public:
    using Kstone::Kstone;

    // A new image of the stone's picture as it is at that asset scale. The stone pictures come
    // with the stone features; until then the gem of the menu atlas stands in, at once.
    void getImageScale(const std::function<void(std::shared_ptr<plat::Image>)>& callback, const AssetScale& scale) const;

    static KstoneOther Gem;
    static KstoneOther Reset;
    static KstoneOther NewGameBuild;
    static KstoneOther Sheep;
    static KstoneOther Treasure;
    static KstoneOther City;
    static KstoneOther Mine;
    static KstoneOther Sailing;
};
