/*
 * Packs each figure's parts onto one page, draws that page at each asset scale and writes the
 * pictures, their atlases and the figure's skeleton. The layout is computed once in scale-1 pixels
 * and divided by the scale when drawn, so a region keeps its relative place in all sizes.
 * FigureRig gathers bones, slots, animations and skins straight into a JSON document; bones must
 * be added before anything that refers to them. The skeleton goes to the app tree, the pictures
 * and atlases to the served tree.
 */
#include "tools/asset-gen/FigureRig.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/FigureShapes.h"
#include "tools/asset-gen/Tables.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace assetgen {

// Named apart: the generator's files are compiled as one unit, and these names are common.
namespace figurepage {
namespace {

// Regions start and end on multiples of the largest scale number, so every scale cuts whole pixels.
constexpr int kAlign = 16;
constexpr int kPageWidth = 2048;
constexpr unsigned kMaxThreads = 4;

// Rounds up to a multiple of kAlign: 33 becomes 48, while 32 stays 32.
int aligned(int length) { return (length + kAlign - 1) / kAlign * kAlign; }

struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

// Sizes and places are in scale-1 pixels and multiples of kAlign, which drawPage relies on for its
// integer divisions.
struct Page {
    int width = 0, height = 0;
    std::vector<Placed> places;  // in the order of the parts
};

// Shelf packing, tallest first, a gap of one alignment step between regions.
Page pack(const std::vector<FigurePart>& parts) {
    std::vector<std::size_t> order(parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, not parts, so places can be stored under the part's own index. The stable
    // sort keeps equal heights in recipe order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return parts[a].height > parts[b].height; });
    Page page;
    page.places.resize(parts.size());
    int x = kAlign, y = kAlign, shelf = 0;
    for (const std::size_t i : order) {
        const int w = aligned(parts[i].width), h = aligned(parts[i].height);
        // Leaves room for a gap on both sides, so the widest aligned part that fits is 2016.
        // Without this check such a part would run past the edge even on a fresh shelf.
        if (w + 2 * kAlign > kPageWidth) throw AssetGenError("figure part \"" + parts[i].region + "\" is wider than a page");
        if (x + w + kAlign > kPageWidth) {
            x = kAlign;
            y += shelf + kAlign;
            shelf = 0;
        }
        page.places[i] = {x, y, w, h};
        x += w + kAlign;
        shelf = std::max(shelf, h);
        // x already includes the gap after the region. Parts of 40x90 and 100x50 become 48x96 at
        // (16,16) and 112x64 at (80,16), giving a page of 208x128.
        page.width = std::max(page.width, x);
    }
    page.height = y + shelf + kAlign;
    return page;
}

struct Drawn {
    std::string png, atlas;
};

// scale is a divisor: 2 gives a picture of half the width and height. It must divide kAlign, or
// the sizes and positions in the atlas would be truncated and no longer match the drawing.
Drawn drawPage(const FigureRecipe& recipe, const Page& page, int scale) {
    const Surface surface = makeSurface(page.width / scale, page.height / scale);
    const Context cr = makeContext(surface.get());
    setPixelsPerScale1(cr.get(), 1.0 / scale);
    std::string atlas = "0.png\nsize: " + std::to_string(page.width / scale) + ", " + std::to_string(page.height / scale) +
                        "\nformat: RGBA8888\nfilter: Linear, Linear\nrepeat: none\n";
    for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
        const FigurePart& part = recipe.parts[i];
        const Placed& place = page.places[i];
        // Save and restore bracket each part, since the scaling would otherwise accumulate and the
        // next clip would be intersected with this one.
        cairo_save(cr.get());
        cairo_scale(cr.get(), 1.0 / scale, 1.0 / scale);
        cairo_rectangle(cr.get(), place.x, place.y, place.width, place.height);
        cairo_clip(cr.get());
        {
            // Centres the part in its rounded-up region: a width of 100 in a region of 112 leaves
            // 6 on either side. The atlas lists the rounded size, so this margin belongs to the
            // region.
            Art art(cr.get(), place.x + (place.width - part.width) / 2.0, place.y + (place.height - part.height) / 2.0, 100);
            part.draw(art);
        }
        cairo_restore(cr.get());
        atlas += part.region + "\n  rotate: false\n  xy: " + std::to_string(place.x / scale) + ", " +
                 std::to_string(place.y / scale) + "\n  size: " + std::to_string(place.width / scale) + ", " +
                 std::to_string(place.height / scale) + "\n";
    }
    // Cairo may hold back drawing, so it is flushed before the pixels are encoded.
    cairo_surface_flush(surface.get());
    return {encodePng(surface.get()), atlas};
}

}  // namespace
}  // namespace figurepage

using figurepage::Drawn;
using figurepage::Page;

// The root bone sits at half the width and the full height. It has to exist from the start, as
// bone() accepts only a parent that is already present.
FigureRig::FigureRig(double width, double height) {
    _json = {{"width", width}, {"height", height}, {"bones", nlohmann::json::array({{{"name", "root"}, {"x", width / 2}, {"y", height}}})},
             {"slots", nlohmann::json::array()}, {"animations", nlohmann::json::array()}, {"skins", nlohmann::json::array()}};
}

// Returns a reference into the bones array, which adding another bone may invalidate, so use it
// before the next bone() call.
nlohmann::json& FigureRig::boneEntry(const std::string& name) {
    for (auto& bone : _json["bones"]) {
        if (bone["name"] == name) return bone;
    }
    throw AssetGenError("figure has no bone \"" + name + "\"");
}

FigureRig& FigureRig::bone(const std::string& name, const std::string& parent, double x, double y, double rotation,
                           double scaleX) {
    // Called only for its exception on an unknown parent. This also guarantees that parents
    // precede their children in the array.
    boneEntry(parent);
    _json["bones"].push_back({{"name", name}, {"parent", parent}, {"x", x}, {"y", y}, {"rotation", rotation}, {"scaleX", scaleX}});
    return *this;
}

FigureRig& FigureRig::slot(const std::string& name, const std::string& bone, const std::string& region, double x, double y,
                           double rotation) {
    boneEntry(bone);
    _json["slots"].push_back({{"name", name}, {"bone", bone}, {"region", region}, {"x", x}, {"y", y}, {"rotation", rotation}});
    return *this;
}

// Sets only the setup alpha; an animation can still show the bone, because its alpha keys replace
// this value.
FigureRig& FigureRig::hidden(const std::string& bone) {
    boneEntry(bone)["alpha"] = 0;
    return *this;
}

// Keys are given relative to the setup pose and stored as absolute values. With a setup x of 10
// and scaleX of 0.5, a key of x 5 and scaleX 2 is stored as x 15 and scaleX 1. A bone's setup must
// therefore be complete before it is animated.
FigureRig& FigureRig::animation(const std::string& name, double duration,
                                const std::map<std::string, std::vector<RigKey>>& timelines) {
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& [boneName, keys] : timelines) {
        const nlohmann::json& setup = boneEntry(boneName);
        nlohmann::json line = {{"bone", boneName}, {"keys", nlohmann::json::array()}};
        for (const RigKey& key : keys) {
            nlohmann::json k = {{"time", key.time}};
            for (const auto& [what, value] : key.values) {
                // Alpha is taken as it is; multiplied by the setup value, a hidden bone could
                // never appear.
                if (what == "alpha") k[what] = value;
                else if (what == "scaleX" || what == "scaleY") k[what] = setup.value(what, 1.0) * value;
                else k[what] = setup.value(what, 0.0) + value;
            }
            line["keys"].push_back(std::move(k));
        }
        lines.push_back(std::move(line));
    }
    _json["animations"].push_back({{"name", name}, {"duration", duration}, {"loop", true}, {"timelines", std::move(lines)}});
    _animations.push_back(name);
    return *this;
}

// Slot and region names are not checked here, unlike bone names in slot().
FigureRig& FigureRig::skin(const std::string& name, const std::map<std::string, std::string>& regions) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [slotName, region] : regions) list.push_back({{"slot", slotName}, {"region", region}});
    _json["skins"].push_back({{"name", name}, {"regions", std::move(list)}});
    return *this;
}

nlohmann::json FigureRig::json() const { return _json; }

// Built on the first call and kept for the whole run, so references to the recipes stay valid
// while the worker threads use them.
const std::vector<FigureRecipe>& figureRecipes() {
    static const std::vector<FigureRecipe> recipes = [] {
        std::vector<FigureRecipe> all = figures::halloweenFigures();
        all.push_back(figures::easterHare());
        return all;
    }();
    return recipes;
}

void writeFigureFiles(OutputTree& app, OutputTree& served) {
    const auto& recipes = figureRecipes();
    const std::size_t cScale = kAssetScales.size();
    std::vector<Page> pages;
    for (const FigureRecipe& recipe : recipes) pages.push_back(figurepage::pack(recipe.parts));
    // Drawn on a few threads, written in recipe order: every run writes the same bytes.
    const std::size_t cJob = recipes.size() * cScale;
    // One slot per recipe and scale, sized beforehand so that threads write to separate elements
    // without a lock. With 3 scales, job 7 would be recipe 2 at scale index 1.
    std::vector<Drawn> drawn(cJob);
    std::vector<std::exception_ptr> errors(cJob);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each job to exactly one thread. Scales of one recipe may be
        // drawn at the same time, so a part's draw function must not change shared state.
        for (std::size_t job = next++; job < cJob; job = next++) {
            try {
                drawn[job] = figurepage::drawPage(recipes[job / cScale], pages[job / cScale], kAssetScales[job % cScale]);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is kept
                // for the calling thread.
                errors[job] = std::current_exception();
            }
        }
    };
    {
        // The jthreads join when this block ends; only then may the results and errors be read.
        std::vector<std::jthread> threads;
        // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
        const unsigned cThread = std::clamp(std::thread::hardware_concurrency(), 1u, figurepage::kMaxThreads);
        for (unsigned i = 0; i < cThread; ++i) threads.emplace_back(work);
    }
    for (const std::exception_ptr& error : errors) {
        // The failure with the lowest job number is reported, whichever happened first, and it is
        // thrown before any figure file is written.
        if (error) std::rethrow_exception(error);
    }
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const FigureRecipe& recipe = recipes[i];
        app.write("xml/" + recipe.folder + "/anim.json", recipe.rig.json().dump(1) + "\n");
        app.write("xml/" + recipe.folder + "/0.xml", "<data/>\n");
        for (std::size_t s = 0; s < cScale; ++s) {
            const std::string folder = pictureFolder(kAssetScales[s]) + "/" + recipe.folder + "/";
            served.write(folder + "0.png", drawn[i * cScale + s].png);
            served.write(folder + "0.atlas", drawn[i * cScale + s].atlas);
        }
    }
}

} // namespace assetgen
