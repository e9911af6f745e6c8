#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/Dlg.h"

class AssetBlock;
class MapTreasure;
class Ship;
class SpriteSelector;
class SpriteTimeChooser;

namespace plat {
class Button;
class DisplayObject;
class Sprite;
class TextField;
}  // namespace plat

// Sends a resting ship exploring. The player picks a target tile of one radio group ("Plunder" for
// the Battleship, else "Mine" and "City"; "Treasure" for all), sees how far and how long the trip
// is, picks the time of a mine trip, and presses "Explore", which starts the trip and shows the
// sailing ship. It stands inside the ship's panel. Lengths are written for the largest pictures
// and divided by the asset scale.
class DlgExplore : public Dlg {
public:
    static constexpr double dtickMin = 7 * 60'000;
    static constexpr const char* stMine = "Mine";
    static constexpr const char* stCity = "City";
    static constexpr const char* stTreasure = "Treasure";
    static constexpr const char* stPlunder = "Plunder";

    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the picture sets' own pictures (tests): the set, the picture's level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, PictureCallback)>;
    static inline PictureSource pictureSource;

    explicit DlgExplore(Ship& ship);

    // The smallest and the largest mine a trip that long and that long in time can find.
    static std::string getStringResources(double meters, double dtick);

    // The name of the group's selected tile.
    std::string stSelected() const;
    // Selects the target's tile, unless it is greyed out or not offered.
    void select(const std::string& stTarget);
    // The map a treasure trip follows; the first pick stands.
    void chooseMap(MapTreasure& map);
    MapTreasure* mapChosen() const { return _mapChosen; }

    // The target tiles by key; a greyed-out one is disabled and takes no taps.
    const std::map<std::string, std::shared_ptr<SpriteSelector>>& tiles() const { return _tiles; }
    const std::shared_ptr<plat::Sprite>& sectionTime() const { return _sectionTime; }
    const std::shared_ptr<plat::Sprite>& sectionCity() const { return _sectionCity; }
    const std::shared_ptr<plat::Sprite>& sectionTreasure() const { return _sectionTreasure; }
    const std::shared_ptr<SpriteTimeChooser>& timeChooser() const { return _timeChooser; }
    const std::shared_ptr<plat::Button>& buttonMaxTime() const { return _buttonMaxTime; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    const std::shared_ptr<plat::Button>& buttonExplore() const { return _buttonExplore; }
    // The trip-time section's labels, and the lines of the other two sections, top to bottom.
    const std::shared_ptr<plat::TextField>& labelTimeMax() const { return _labelTimeMax; }
    const std::shared_ptr<plat::TextField>& labelFullWorkers() const { return _labelFullWorkers; }
    const std::shared_ptr<plat::TextField>& labelMeters() const { return _labelMeters; }
    const std::shared_ptr<plat::TextField>& labelResources() const { return _labelResources; }
    std::string textCity() const;
    std::string textTreasure() const;

    void close() override;
    std::string typeName() const override { return "DlgExplore"; }

private:
    void generateChooser(double y);
    // Adds the target's tile to the row at x and moves x past it.
    // Adds the target's tile, with the picture of the set's level when there is a set, to the row
    // at x and moves x past it.
    void addTile(plat::Sprite& row, const std::string& stTarget, const std::string& stCaption, bool fGrey,
                 AssetBlock* pictures, int level, double& x);
    void onSelectionChange();
    void init(double y);
    void buildSectionCity(double y);
    void buildSectionTreasure(double y);
    void buildButtonExplore();
    void setTime();
    void showSection();
    void onTimeChange();
    void onButtonExploreClick();
    // The player's explore maximum, never below the minimum.
    double dtickMax() const;

    Ship* _ship;
    MapTreasure* _mapChosen = nullptr;
    plat::ToggleGroup _group;
    std::map<std::string, std::shared_ptr<SpriteSelector>> _tiles;
    std::shared_ptr<plat::Sprite> _sectionTime, _sectionCity, _sectionTreasure;
    std::shared_ptr<SpriteTimeChooser> _timeChooser;
    std::shared_ptr<plat::Button> _buttonMaxTime, _buttonChoose, _buttonExplore;
    std::shared_ptr<plat::TextField> _labelTimeMax, _labelFullWorkers, _labelMeters, _labelResources;
    plat::ScopedListener _subTime;
    plat::ScopedListener _subGroup;
};
