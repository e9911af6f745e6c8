/*
 * Reads queued files from disk into maps by name, one map for each kind of result. enqueue only
 * records an entry; loadQueue takes the whole queue, passes each entry to loadEntry and afterwards
 * joins atlas descriptions with the textures of the same name. Errors are collected as failures
 * instead of stopping the batch, and the callback runs last. The getters give null for an unknown
 * name.
 */
#include "assets/AssetStore.h"

#include <cstdlib>

#include "helpers/JsonH.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSource.h"
#include "platform/files/Files.h"

namespace {

// The comparison is case-sensitive, so ".PNG" is loaded as bytes. No extension leads to Bitmap; a
// caller that wants one must pass the kind.
AssetStore::Kind kindOfExtension(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png") return AssetStore::Kind::Texture;
    if (extension == ".xml") return AssetStore::Kind::Xml;
    if (extension == ".json") return AssetStore::Kind::Json;
    return AssetStore::Kind::Bytes;
}

// Whether the document nests its elements deeper than depthMax levels, walked without recursion.
bool fNestedDeeper(const pugi::xml_document& doc, int depthMax) {
    // Level 1 is the document's direct children. Text counts as a node too, so a root element
    // holding only text already reaches level 2.
    int depth = 1;
    for (pugi::xml_node node = doc.first_child(); node;) {
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > depthMax) return true;
            continue;
        }
        // Climbs until a node has a following sibling. After the last node the climb passes the
        // document itself, whose parent is null, and that ends both loops.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return false;
}

std::string nestedTooDeep() { return "nested deeper than " + std::to_string(JsonH::depthMax) + " levels"; }

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

double scaleNumberOfPath(const std::filesystem::path& file) {
    for (const auto& part : file) {
        const std::string text = part.string();
        if (text.rfind("assets", 0) != 0) continue;
        const std::string digits = text.substr(6);
        if (digits.empty()) return 1;
        // A part such as "assetsOld" or "assets2.png" only shares the prefix, so the search goes
        // on. The first part that fits decides, even if a later one fits too.
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        return std::atof(digits.c_str());
    }
    return 1;
}

void AssetStore::enqueue(const std::filesystem::path& file, std::string name) {
    enqueue(file, std::move(name), kindOfExtension(file));
}

void AssetStore::enqueue(const std::filesystem::path& file, std::string name, Kind kind) {
    if (name.empty()) name = file.stem().string();
    _queue.push_back({file, std::move(name), kind});
}

void AssetStore::loadQueue(const std::function<void()>& onComplete) {
    _failures.clear();
    std::vector<Entry> batch;
    // The swap empties _queue up front: whatever onComplete enqueues belongs to the next batch,
    // and a failed file is not tried again unless it is queued anew.
    batch.swap(_queue);
    std::map<std::string, std::string> atlasDescriptions;
    for (const Entry& entry : batch) loadEntry(entry, atlasDescriptions);
    // Joining waits until the whole batch is loaded, so a picture and its description may be
    // queued in either order. The picture may also be held from earlier. A description without a
    // picture stays a plain XML document, and a picture arriving in a later batch does not join it
    // by itself.
    for (const auto& [name, text] : atlasDescriptions) {
        const auto texture = _textures.find(name);
        if (texture == _textures.end()) continue;
        auto atlas = plat::TextureAtlas::fromXml(text, texture->second, _textureScaleNumbers[name]);
        if (!atlas) {
            // The failure carries an empty file path, only the name; the texture and the XML both
            // stay in the store.
            _failures.push_back({{}, name, Kind::Xml, atlas.error()});
            continue;
        }
        _atlases[name] = *atlas;
        // From here the name is found through getTextureAtlas, no longer through getTexture or
        // getXml.
        _textures.erase(texture);
        removeXml(name);
    }
    if (onComplete) onComplete();
}

void AssetStore::loadEntry(const Entry& entry, std::map<std::string, std::string>& atlasDescriptions) {
    // Each failing branch returns before its map is written, which is what keeps an earlier item
    // of that name.
    auto fail = [&](std::string error) { _failures.push_back({entry.file, entry.name, entry.kind, std::move(error)}); };
    switch (entry.kind) {
    case Kind::Texture: {
        auto texture = plat::Texture::fromPngFile(entry.file.string());
        if (!texture) return fail(texture.error());
        _textures[entry.name] = *texture;
        // Kept beside the texture because loadQueue hands it to the atlas: 4 for "assets4/2.png".
        _textureScaleNumbers[entry.name] = scaleNumberOfPath(entry.file);
        return;
    }
    case Kind::Bitmap: {
        auto bitmap = plat::TextureSource::fromPngFile(entry.file.string());
        if (!bitmap) return fail(bitmap.error());
        _bitmaps[entry.name] = *bitmap;
        return;
    }
    case Kind::Xml: {
        auto text = plat::Files::readText(entry.file);
        if (!text) return fail(text.error());
        auto doc = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result parsed = doc->load_string(text->c_str());
        if (!parsed) return fail(entry.file.string() + ": " + parsed.description());
        // A download is bounded as the save is: a document this deep is broken or forged.
        if (fNestedDeeper(*doc, JsonH::depthMax)) return fail(entry.file.string() + ": " + nestedTooDeep());
        if (std::string_view(doc->document_element().name()) == "TextureAtlas") {
            // This must be a copy made before the text is moved into _xmlTexts below.
            atlasDescriptions[entry.name] = *text;
        }
        _xmls[entry.name] = std::move(doc);
        _xmlTexts[entry.name] = std::move(*text);
        return;
    }
    case Kind::Json: {
        auto text = plat::Files::readText(entry.file);
        if (!text) return fail(text.error());
        nlohmann::json object = JsonH::parse(*text);
        if (object.is_discarded()) return fail(entry.file.string() + ": not JSON, or " + nestedTooDeep());
        _objects[entry.name] = std::move(object);
        return;
    }
    case Kind::Bytes: {
        auto bytes = plat::Files::readBytes(entry.file);
        if (!bytes) return fail(bytes.error());
        _bytes[entry.name] = std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes));
        return;
    }
    }
}

std::shared_ptr<plat::Texture> AssetStore::getTexture(const std::string& name) const {
    const auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::shared_ptr<plat::TextureAtlas> AssetStore::getTextureAtlas(const std::string& name) const {
    const auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

std::shared_ptr<pugi::xml_document> AssetStore::getXml(const std::string& name) const {
    const auto it = _xmls.find(name);
    return it == _xmls.end() ? nullptr : it->second;
}

// The pointer leads into the map. Loading other names leaves it valid, but removeXml, purge or a
// join into an atlas makes it dangle, and reloading the name changes the text behind it.
const std::string* AssetStore::getXmlText(const std::string& name) const {
    const auto it = _xmlTexts.find(name);
    return it == _xmlTexts.end() ? nullptr : &it->second;
}

// As with getXmlText, the pointer is good only until removeObject or purge, and a reload of the
// name replaces the value it points to.
const nlohmann::json* AssetStore::getObject(const std::string& name) const {
    const auto it = _objects.find(name);
    return it == _objects.end() ? nullptr : &it->second;
}

std::shared_ptr<plat::TextureSource> AssetStore::getBitmap(const std::string& name) const {
    const auto it = _bitmaps.find(name);
    return it == _bitmaps.end() ? nullptr : it->second;
}

std::shared_ptr<std::vector<std::uint8_t>> AssetStore::getByteArray(const std::string& name) const {
    const auto it = _bytes.find(name);
    return it == _bytes.end() ? nullptr : it->second;
}

void AssetStore::addTexture(const std::string& name, std::shared_ptr<plat::Texture> texture) {
    _textures[name] = std::move(texture);
    // An atlas description of this name loaded later is joined with this scale number.
    _textureScaleNumbers[name] = 1;
}

void AssetStore::removeTexture(const std::string& name) {
    _textures.erase(name);
    _textureScaleNumbers.erase(name);
}
void AssetStore::removeTextureAtlas(const std::string& name) { _atlases.erase(name); }
void AssetStore::removeXml(const std::string& name) {
    _xmls.erase(name);
    _xmlTexts.erase(name);
}
void AssetStore::removeBitmap(const std::string& name) { _bitmaps.erase(name); }
void AssetStore::removeObject(const std::string& name) { _objects.erase(name); }

// Items that callers still hold through shared pointers live on. The failure list and the lifetime
// token are left alone, so whoever waits on lifetime() still sees the store as alive.
void AssetStore::purge() {
    _queue.clear();
    _textures.clear();
    _textureScaleNumbers.clear();
    _atlases.clear();
    _xmls.clear();
    _xmlTexts.clear();
    _objects.clear();
    _bitmaps.clear();
    _bytes.clear();
}

std::vector<std::string> AssetStore::getTextureNames() const { return keysOf(_textures); }
std::vector<std::string> AssetStore::getXmlNames() const { return keysOf(_xmls); }
