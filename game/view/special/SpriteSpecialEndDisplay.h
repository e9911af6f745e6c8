#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

class Kresource;
class Ktimespecial;

namespace plat {
class Quad;
class TextField;
class Texture;
}  // namespace plat

// How long an event has left and how far its goal has come: two upright bars between a picture
// above and one below. The time bar fills with the share of the event's window gone by, its time
// left written up it; the goal bar shows the goal resource's amount, or what an event's own
// display draws there instead. Both are set again each second; a tap calls back.
class SpriteSpecialEndDisplay : public plat::Sprite {
public:
    struct Colors {
        plat::Color timeLabel;
        plat::Color timeBar;
        plat::Color goalBar;
        plat::Color text = 0xFFFFFF;
    };

    SpriteSpecialEndDisplay(std::shared_ptr<plat::Texture> textureTop, std::shared_ptr<plat::Texture> textureBottom,
                            Kresource* kresourceGoal, const Ktimespecial& period, Colors colors,
                            std::function<void()> onTap = {});
    // Lays the display out and starts its one-second refresh; an event's own display draws its
    // goal bar in buildQuadResource.
    void build();

    // The bars' length and thickness, in stage units.
    static double dyBar();
    static double dxBar();
    const std::shared_ptr<plat::Quad>& quadTimeFill() const { return _quadTimeFill; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<plat::TextField>& labelGoal() const { return _labelGoal; }
    std::string typeName() const override { return "SpriteSpecialEndDisplay"; }

protected:
    // The goal bar at x, between the two pictures: by default the goal resource's amount.
    virtual void buildQuadResource(double x, double y);
    // Sets the bars to the game time and the goal's amount.
    virtual void update();
    const Colors& colors() const { return _colors; }

    // Centres the upright label across the bar at xBar.
    void centreAcross(plat::TextField& label, double xBar);

private:
    std::shared_ptr<plat::TextField> makeUprightLabel(plat::Color color, double x, double y);

    std::shared_ptr<plat::Texture> _textureTop, _textureBottom;
    Kresource* _kresourceGoal;
    const Ktimespecial& _period;
    Colors _colors;
    std::function<void()> _onTap;
    std::shared_ptr<plat::Quad> _quadTimeFill;
    std::shared_ptr<plat::TextField> _labelTime, _labelGoal;
    double _yBars = 0;
    double _xGoal = 0;
};
