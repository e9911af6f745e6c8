#include "app/FileH.h"

#include <list>

#include "app/FileDownload.h"
#include "app/LangH.h"
#include "data/Kgame.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"

namespace {

XmlFile readXml(const std::optional<std::filesystem::path>& path, const std::string& relative) {
    if (!path) return {nullptr, "The data file " + relative + " lies outside the game's folders."};
    const auto text = plat::Files::readText(*path);
    if (!text) return {nullptr, "The data file " + relative + " is missing and could not be downloaded."};
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_buffer(text->data(), text->size());
    if (!result) return {nullptr, "The data file " + relative + " is not valid XML: " + result.description() + "."};
    return {std::move(doc), {}};
}

// Downloads in flight; each one is dropped on the frame after it called back, since a downloader
// cannot be destroyed from inside its own callback.
std::list<std::unique_ptr<FileDownload>>& downloads() {
    static std::list<std::unique_ptr<FileDownload>> list;
    return list;
}

}  // namespace

plat::Files& FileH::files() {
    // The same per-user folder the host opens.
    static plat::Files instance("Vornhall", Kgame::kgameBuild().name());
    return instance;
}

void FileH::setAppDir(const std::filesystem::path& dir) {
    files().setAppDir(dir);
    LangH::stFolderApp = dir.string();
}

void FileH::setDataDir(const std::filesystem::path& dir) { files().setDataDir(dir); }

std::filesystem::path FileH::folder(Folder which) {
    return which == Folder::App ? files().appDir() : files().downloadDir();
}

void FileH::getFileStorageXML(const std::string& name, XmlCallback callback, std::optional<Folder> folderGiven,
                              bool fForced) {
    getXml("xml/" + name, name.find("info") != std::string::npos, std::move(callback), folderGiven, fForced);
}

void FileH::getFileStorageXMLAppDirectory(const std::string& name, XmlCallback callback, bool fForced) {
    getFileStorageXML(name, std::move(callback), Folder::App, fForced);
}

void FileH::getFileXMLLanguage(const std::string& code, XmlCallback callback, std::optional<Folder> folderGiven,
                               bool fForced) {
    getXml(LangH::pathLanguage(code), false, std::move(callback), folderGiven, fForced);
}

void FileH::getXml(const std::string& relative, bool fInfo, XmlCallback callback, std::optional<Folder> folderGiven,
                   bool fForced) {
    // Info files live in the storage folder, which on Android is the download folder, and iOS
    // keeps them in the download folder too.
    const Folder folderRead = fInfo ? Folder::Download : folderGiven.value_or(Folder::Download);
    const auto local = plat::Files::safeJoin(folder(folderRead), relative);
    if (!fForced && local && plat::Files::exists(*local)) {
        callback(readXml(local, relative));
        return;
    }
    auto& list = downloads();
    auto it = list.emplace(list.end());
    *it = std::make_unique<FileDownload>(relative, [it, relative, local, callback = std::move(callback)] {
        plat::MainThreadQueue::instance().post([it] { downloads().erase(it); });
        XmlFile file = readXml(plat::Files::safeJoin(folder(Folder::Download), relative), relative);
        // A fresh copy that could not be had leaves the shipped one, which is better than none.
        if (!file && local && plat::Files::exists(*local)) file = readXml(local, relative);
        callback(file);
    }, false);
}
