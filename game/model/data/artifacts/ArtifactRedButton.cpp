/*
 * Limits the button by the time since its last use instead of by a count of uses. setUsed stamps
 * and saves the time, and fCanUse and getTimeLeft both measure from that stamp.
 */
#include "data/artifacts/ArtifactRedButton.h"

#include <algorithm>

#include "helpers/TimeHelper.h"

ArtifactRedButton::ArtifactRedButton()
    : KartifactPower("red_button", 38, Power::key("artifact.red_button.power"), 0, {}, false,
                     "Complete \"Timeline\" Achievement") {}

bool ArtifactRedButton::fCanUse() const {
    if (!_dateUsed) return true;
    const auto now = TimeHelper::getDateNow();
    // With no current time a used button stays locked. The wait must be exceeded: exactly 7 days
    // is still too early.
    return now && *now - *_dateUsed > dtickWait;
}

void ArtifactRedButton::setUsed() {
    _dateUsed = TimeHelper::getDateNow();
    raiseChange();
    saveGrant();
}

std::unique_ptr<TimeLeft> ArtifactRedButton::getTimeLeft() const {
    if (!_dateUsed) return nullptr;
    // Without a clock reading the time since use counts as 0, giving the full wait. Used 2 days
    // ago leaves 5 days; used 8 days ago is held at 0.
    const double dtickSince = TimeHelper::getDateNow().value_or(*_dateUsed) - *_dateUsed;
    return std::make_unique<TimeLeft>(std::max(0.0, dtickWait - dtickSince), true);
}

SaveObject ArtifactRedButton::getObjectSave() const {
    SaveObject record = KartifactPower::getObjectSave();
    if (_dateUsed) record["dateUsed"] = *_dateUsed;
    return record;
}

void ArtifactRedButton::loadFromObject(const SaveObject& record) {
    const auto it = record.find("dateUsed");
    // A missing or non-numeric date loads as never used, which makes the button ready.
    _dateUsed = it != record.end() && it->is_number() ? std::optional<double>(it->get<double>()) : std::nullopt;
    KartifactPower::loadFromObject(record);
}
