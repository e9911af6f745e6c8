#include "tools/asset-gen/AssetTree.h"

#include <set>

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/EffectFiles.h"
#include "tools/asset-gen/LivingPictures.h"
#include "tools/asset-gen/OutputTree.h"
#include "tools/asset-gen/ServerConfig.h"

#include <algorithm>
#include <set>

namespace assetgen {

namespace {

// A level layout with no extras; the staged download lists a numbered picture only when its
// layout exists.
constexpr std::string_view kEmptyLayout = "<data/>\n";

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

    for (const auto& picture : tables.pictures) {
        for (const int scale : kAssetScales) {
            const Surface surface = renderPicture(picture, scale);
            served.write(pictureFolder(scale) + "/" + picture.path + ".png", encodePng(surface.get()));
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
    writeBackgroundFiles(app, served);

    return {app.cWritten() + served.cWritten(), app.cUnchanged() + served.cUnchanged()};
}

} // namespace assetgen
