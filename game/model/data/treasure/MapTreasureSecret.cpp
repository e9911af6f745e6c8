/*
 * Extends a treasure map with a reward, held as a shared object next to the id and value that go
 * into the save. Reading a record looks the reward up through FunctionCollect::create(), while
 * saving uses the stored id and value and never needs the reward itself.
 */
#include "data/treasure/MapTreasureSecret.h"

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"

namespace {

constexpr std::uint32_t kTintGold = 0xFFD700;

}  // namespace

// The id and value are read from the member, as the parameter has been moved from, so
// _functionCollect must stay declared before them.
MapTreasureSecret::MapTreasureSecret(double meters, std::shared_ptr<FunctionCollect> functionCollectIn)
    : MapTreasure(meters),
      _functionCollect(std::move(functionCollectIn)),
      _stid(_functionCollect ? _functionCollect->stid() : std::string()),
      _value(_functionCollect ? _functionCollect->value() : -1) {}

std::unique_ptr<MapTreasureSecret> MapTreasureSecret::createFromObject(const SaveObject* record) {
    if (!record) return nullptr;
    const std::string stid = record->at("functionCollect").get<std::string>();
    const double value = record->value("value", -1.0);
    auto map = std::make_unique<MapTreasureSecret>(record->at("metersAway").get<double>(),
                                                   FunctionCollect::create(stid, value));
    // For an unknown id the constructor got no reward and left an empty id and -1; without these
    // two lines the next save would lose what was read.
    map->_stid = stid;
    map->_value = value;
    return map;
}

SaveObject MapTreasureSecret::getObjectSave() const {
    SaveObject record = MapTreasure::getObjectSave();
    record["functionCollect"] = _stid;
    record["value"] = _value;
    return record;
}

void MapTreasureSecret::collect() {
    // The copy shares the reward object with this map.
    Player::inst().addMap(std::make_unique<MapTreasureSecret>(*this));
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("AchievementBig");
    PlayerNotices::get().message(LS("map.secret.got"));
}

std::string MapTreasureSecret::getName() const { return LS("map.name.secret", Kfont::formatInteger(metersAway())); }

void MapTreasureSecret::getDob(const PictureCallback& callback) const { callback(LootPicture::map(kTintGold)); }
