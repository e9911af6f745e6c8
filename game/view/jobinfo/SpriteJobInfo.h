#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Workable;
struct ScreenContext;

// The base of the job panels laid over a scene, bound to the job's workable (none for the home
// screen), with the height it may use, made with the context of the screen manager that shows
// it. A panel builds its content when made and follows its model only while it is shown: what it
// listens to through listen() is dropped as soon as it leaves the stage, so a model change never
// reaches a panel the HUD has replaced.
class SpriteJobInfo : public plat::Sprite {
public:
    SpriteJobInfo(std::shared_ptr<ScreenContext> context, Workable* workable, double dyBottom);
    Workable* workable() const { return _workable; }
    double dyBottom() const { return _dyBottom; }
    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfo"; }

protected:
    const std::shared_ptr<ScreenContext>& context() const { return _context; }
    void listen(plat::EventDispatcher& dispatcher, std::string type, plat::Listener listener);
    // Ends what listen() started, as leaving the stage does.
    void stopListening() { _rglisten.clear(); }
    // Runs the call at the next frame if the panel is still there: resource lines shrink to their
    // width only after telling that a piece arrived, so they are measured again then.
    void callNextFrame(std::function<void()> call);

private:
    std::shared_ptr<ScreenContext> _context;
    Workable* _workable;
    double _dyBottom;
    std::vector<plat::ScopedListener> _rglisten;
};
