#pragma once
#include <memory>
#include <string>
#include <utility>

#include "helpers/TimeLeft.h"
#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

class Kresource;
class KresourceConfined;
class KresourceSupply;
class SpriteFillbar;

namespace plat {
class TextField;
}  // namespace plat

// The panel over a resource harvested by hand: its icon and name, the amount, and either its
// supply cap (a bar of the amount against the cap and a "Max Supply" line) or its pool (what can
// be taken now out of the pool's total and how long until it is full again). During the guided
// tutorial Lumber also counts up to the 50 the first building needs. Everything follows the
// resource while the panel is shown.
//
// Panels are made by create, which builds them once the most derived panel's own data is in
// place, so buildExtra can use it, and once the panel is owned, so a late icon can find it.
class SpriteJobInfoHarvest : public SpriteJobInfo {
public:
    static constexpr double cLumberTutorial = 50;

    template <class T = SpriteJobInfoHarvest, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto panel = std::make_shared<T>(std::forward<Args>(args)...);
        panel->build();
        return panel;
    }

    SpriteJobInfoHarvest(std::shared_ptr<ScreenContext> context, Kresource& kresource, double dyBottom);

    // The title row and the value line arrive with the icon; none until then.
    const std::shared_ptr<plat::TextField>& labelValue() const { return _labelValue; }
    const std::shared_ptr<SpriteFillbar>& barSupply() const { return _barSupply; }
    const std::shared_ptr<plat::TextField>& labelSupply() const { return _labelSupply; }
    const std::shared_ptr<plat::TextField>& labelLeft() const { return _labelLeft; }
    const std::shared_ptr<plat::TextField>& labelTotal() const { return _labelTotal; }
    const std::shared_ptr<plat::TextField>& labelRefill() const { return _labelRefill; }
    // Only while the tutorial counts Lumber.
    const std::shared_ptr<plat::Sprite>& spriteCounter() const { return _spriteCounter; }
    const std::shared_ptr<plat::TextField>& labelCounter() const { return _labelCounter; }
    std::string typeName() const override { return "SpriteJobInfoHarvest"; }

protected:
    // Rows of a derived panel, added once every row of this one exists.
    virtual void buildExtra() {}

    Kresource& _kresource;

private:
    void build();
    void buildTitle();
    void buildSupply();
    void buildPool();
    void buildCounter();
    void writeValue();
    void writeSupply();
    void writePool();
    void writeCounter();

    KresourceSupply* _kresourceSupply;
    KresourceConfined* _kresourceConfined;
    std::shared_ptr<plat::TextField> _labelValue;
    std::shared_ptr<SpriteFillbar> _barSupply;
    std::shared_ptr<plat::TextField> _labelSupply;
    std::shared_ptr<plat::TextField> _labelLeft, _labelSlash, _labelTotal, _labelRefill;
    TimeLeft _timeleftFull{0};
    std::shared_ptr<plat::Sprite> _spriteCounter;
    std::shared_ptr<plat::TextField> _labelCounter;
    plat::ScopedListener _listenCounter;
};
