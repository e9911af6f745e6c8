#include "platform/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"
#include "platform/display/Inspection.h"

namespace {

plat::Engine* shownEngine = nullptr;

EM_JS(void, publishProbe, (const char* json), { Module.probeJson = UTF8ToString(json); });

}  // namespace

namespace plat {

void exposeToPage(Engine& engine) { shownEngine = &engine; }

}  // namespace plat

// {"pixels": [w, h], "viewport": [scaleX, scaleY, offsetX, offsetY], "tree": {...}}; stage units map
// to the drawable's pixels as pixel = offset + scale * unit. Null before the engine runs.
extern "C" EMSCRIPTEN_KEEPALIVE void pageProbe() {
    if (!shownEngine) {
        publishProbe("null");
        return;
    }
    const plat::Viewport view = shownEngine->viewport();
    const nlohmann::json frame{{"pixels", {shownEngine->pixelWidth(), shownEngine->pixelHeight()}},
                               {"viewport", {view.scaleX, view.scaleY, view.offsetX, view.offsetY}}};
    // The tree comes as JSON text already: it joins the frame's members as the last one.
    std::string probe = frame.dump();
    probe.back() = ',';
    probe += "\"tree\":" + plat::inspect::describeJson(shownEngine->stage()) + "}";
    publishProbe(probe.c_str());
}
