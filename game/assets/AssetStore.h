#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace plat {
class Texture;
class TextureAtlas;
class TextureSource;
}  // namespace plat

// One picture set's named store and load queue. Files are queued first and loaded together;
// a picture and an atlas description of one name loaded in the same batch become an atlas of
// that name. Each kind has its own names, so the layout "2" and the texture "2_1" never collide.
class AssetStore {
public:
    enum class Kind { Texture, Bitmap, Xml, Json, Bytes };

    AssetStore() = default;
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    struct Failure {
        std::filesystem::path file;
        std::string name;
        Kind kind;
        std::string error;
    };

    // Queues a file under a name, or under its file name without extension. Its kind follows the
    // extension (.png texture, .xml document, .json object, anything else bytes) unless given.
    void enqueue(const std::filesystem::path& file, std::string name = {});
    void enqueue(const std::filesystem::path& file, std::string name, Kind kind);
    bool fQueued() const { return !_queue.empty(); }
    // Drops what was queued and not loaded.
    void clearQueue() { _queue.clear(); }

    // Loads the queue as one batch and then calls back, once. A file that cannot be read or
    // decoded leaves nothing under its name (a held item of that name stays) and is listed in
    // failures() until the next batch.
    void loadQueue(const std::function<void()>& onComplete);
    const std::vector<Failure>& failures() const { return _failures; }

    std::shared_ptr<plat::Texture> getTexture(const std::string& name) const;
    std::shared_ptr<plat::TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const;
    const nlohmann::json* getObject(const std::string& name) const;
    std::shared_ptr<plat::TextureSource> getBitmap(const std::string& name) const;
    std::shared_ptr<std::vector<std::uint8_t>> getByteArray(const std::string& name) const;

    void addTexture(const std::string& name, std::shared_ptr<plat::Texture> texture);
    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);
    void removeXml(const std::string& name);
    void removeBitmap(const std::string& name);
    void removeObject(const std::string& name);
    void purge();

    // In name order.
    std::vector<std::string> getTextureNames() const;
    std::vector<std::string> getXmlNames() const;

    // Expires with the store: a load that waits for downloads holds this, not the store.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

private:
    struct Entry {
        std::filesystem::path file;
        std::string name;
        Kind kind;
    };

    void loadEntry(const Entry& entry, std::map<std::string, std::string>& atlasDescriptions);

    std::vector<Entry> _queue;
    std::vector<Failure> _failures;
    std::map<std::string, std::shared_ptr<plat::Texture>> _textures;
    std::map<std::string, double> _textureScaleNumbers;
    std::map<std::string, std::shared_ptr<plat::TextureAtlas>> _atlases;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> _xmls;
    std::map<std::string, nlohmann::json> _objects;
    std::map<std::string, std::shared_ptr<plat::TextureSource>> _bitmaps;
    std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>> _bytes;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

// The scale number a picture path was drawn for: 8 for ".../assets8/...", 1 for ".../assets/...".
double scaleNumberOfPath(const std::filesystem::path& file);
