#include "tools/asset-gen/AssetTree.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/EffectFiles.h"
#include "tools/asset-gen/FigureRig.h"
#include "tools/asset-gen/LivingPictures.h"
#include "tools/asset-gen/OutputTree.h"
#include "tools/asset-gen/ServerConfig.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <set>
#include <thread>
#include <vector>

namespace assetgen {

namespace {

// A level layout with no extras; the staged download lists a numbered picture only when its
// layout exists.
constexpr std::string_view kEmptyLayout = "<data/>\n";

// The machine is shared: a few threads are enough to keep the run short.
constexpr unsigned kMaxThreads = 4;

// "building/keep/3" -> "xml/building/keep/3.xml"; pictures that are not numbered levels have none.
std::string layoutPathOf(const std::string& picturePath) {
    const auto slash = picturePath.rfind('/');
    const std::string last = slash == std::string::npos ? picturePath : picturePath.substr(slash + 1);
    if (slash == std::string::npos || last.empty() ||
        !std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    return "xml/" + picturePath + ".xml";
}

void checkUnique(const AssetTables& tables) {
    std::set<std::string> paths;
    auto claim = [&paths](const std::string& path) {
        if (!paths.insert(path).second) {
            throw AssetGenError("two recipes write \"" + path + "\"");
        }
    };
    for (const auto& picture : tables.pictures) {
        validate(picture);
        claim(picture.path);
    }
    for (const auto& atlas : tables.atlases) {
        claim(atlas.folder + "/" + atlas.name);
    }
    for (const auto& font : tables.bitmapFonts) {
        claim("fonts/" + font.name);
    }
    for (const auto& sound : tables.sounds) {
        claim(soundFolderPath(sound));
    }
    for (const auto& layout : tables.layouts) {
        claim("xml/" + layout.path);
    }
}

// Draws and encodes every picture at every scale on a few threads. The files are written in table
// order afterwards and a failure is reported for the first recipe that fails, so the tree and the
// message are the same however the threads ran.
std::vector<std::string> encodePictures(const std::vector<PictureRecipe>& pictures) {
    const std::size_t cScale = kAssetScales.size();
    const std::size_t cJob = pictures.size() * cScale;
    std::vector<std::string> pngs(cJob);
    std::vector<std::exception_ptr> errors(cJob);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t job = next++; job < cJob; job = next++) {
            try {
                const Surface surface = renderPicture(pictures[job / cScale], kAssetScales[job % cScale]);
                pngs[job] = encodePng(surface.get());
            } catch (...) {
                errors[job] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        const unsigned cThread = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
        for (unsigned i = 0; i < cThread; ++i) threads.emplace_back(work);
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
    return pngs;
}

} // namespace

std::string pictureFolder(int scale) { return scale == 1 ? "assets" : "assets" + std::to_string(scale); }

GenerateReport generateAssetTree(const std::filesystem::path& appDir, const std::filesystem::path& servedDir,
                                 const AssetTables& tables) {
    checkUnique(tables);
    OutputTree app(appDir);
    OutputTree served(servedDir);

    served.write("xml/stop.txt", kStopFileText);
    served.write("xml/info2.xml", remoteConfigXml());

    // A level with extras gets its own layout, every other level an empty one. Authored layouts
    // in content/app are copied over the tree after this run, so they always win.
    std::set<std::string> laidOut;
    for (const auto& layout : tables.layouts) {
        const std::string path = "xml/" + layout.path + ".xml";
        app.write(path, layout.xml);
        laidOut.insert(path);
    }

    const std::vector<std::string> pngs = encodePictures(tables.pictures);
    std::size_t iPng = 0;
    for (const auto& picture : tables.pictures) {
        if (picture.fShipped) {
            app.write(picture.path + ".png", pngs[iPng]);
            iPng += kAssetScales.size();
            continue;
        }
        for (const int scale : kAssetScales) {
            served.write(pictureFolder(scale) + "/" + picture.path + ".png", pngs[iPng++]);
        }
        if (const std::string layout = layoutPathOf(picture.path); !layout.empty() && !laidOut.contains(layout)) {
            app.write(layout, kEmptyLayout);
        }
    }

    for (const auto& atlas : tables.atlases) {
        const AtlasLayout layout = packAtlas(atlas);
        app.write("xml/" + atlas.folder + "/" + atlas.name + ".xml", atlasXml(atlas, layout));
        for (const int scale : kAssetScales) {
            const Surface surface = renderAtlas(atlas, layout, scale);
            served.write(pictureFolder(scale) + "/" + atlas.folder + "/" + atlas.name + ".png",
                         encodePng(surface.get()));
        }
    }

    for (const auto& recipe : tables.bitmapFonts) {
        const BitmapFont font = renderBitmapFont(recipe);
        app.write("fonts/" + recipe.name + ".xml", font.descriptorXml);
        app.write("fonts/" + recipe.name + ".png", encodePng(font.picture.get()));
    }

    for (const auto& sound : tables.sounds) {
        const std::string wav = encodeWav(synthesize(sound));
        served.write(soundFolderPath(sound), wav);
        if (sound.fShipped) app.write(soundFolderPath(sound), wav);
    }

    writeParticleFiles(app);
    writeArmatureFiles(served);
    writeFigureFiles(app, served);
    writeBackgroundFiles(app, served);

    return {app.cWritten() + served.cWritten(), app.cUnchanged() + served.cUnchanged()};
}

} // namespace assetgen
