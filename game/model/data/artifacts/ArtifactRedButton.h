#pragma once
#include <memory>
#include <optional>

#include "data/artifacts/KartifactPower.h"
#include "helpers/TimeLeft.h"

// The Big Red Button: once every 7 days it sends the game back to a past holiday for one day.
class ArtifactRedButton : public KartifactPower {
public:
    static ArtifactRedButton RedButton;
    static constexpr double dtickWait = 7 * 86400000.0;

    ArtifactRedButton();

    // Never used, or used more than 7 days ago by the game's clock.
    bool fCanUse() const override;
    // The last use becomes now; the save is written out with it.
    void setUsed();
    // A countdown, ticking, of the time until it is ready again; none when it was never used.
    std::unique_ptr<TimeLeft> getTimeLeft() const;
    std::optional<double> dateUsed() const { return _dateUsed; }

    SaveObject getObjectSave() const override;
    void loadFromObject(const SaveObject& record) override;

private:
    std::optional<double> _dateUsed;
};
