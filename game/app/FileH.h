#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace plat {
class Files;
}

// An XML data file as read for a caller: the document, or why there is none.
struct XmlFile {
    std::shared_ptr<const pugi::xml_document> doc;
    std::string error;

    explicit operator bool() const { return doc != nullptr; }
};

// The game's folders and its XML data files, downloaded from the asset server's bucket when
// they are missing or when the caller wants a fresh copy.
class FileH {
public:
    enum class Folder { App, Download };
    using XmlCallback = std::function<void(const XmlFile&)>;

    // The application folder (shipped files) and the data folder (downloads, storage).
    static plat::Files& files();
    // The host may move the folders, e.g. from a command-line option; the string table reads
    // from the same application folder.
    static void setAppDir(const std::filesystem::path& dir);
    static void setDataDir(const std::filesystem::path& dir);
    static std::filesystem::path folder(Folder folder);

    // Hands the document of "xml/" + name to the callback. The file is read from the folder given
    // (the download folder when none is), or, when it is missing there or fForced, downloaded
    // into the download folder first and read from there. A failed download falls back on an
    // earlier downloaded copy, then on the copy in the folder given; with none the callback gets
    // an error instead of a document. Names
    // with "info" in them (the remote configuration) live in the storage folder whatever the caller
    // gives. A file found locally is handed over before the call returns.
    static void getFileStorageXML(const std::string& name, XmlCallback callback,
                                  std::optional<Folder> folder = std::nullopt, bool fForced = false);
    static void getFileStorageXMLAppDirectory(const std::string& name, XmlCallback callback, bool fForced);
    static void getFileXMLLanguage(const std::string& code, XmlCallback callback,
                                   std::optional<Folder> folder = std::nullopt, bool fForced = false);

private:
    static void getXml(const std::string& relative, bool fInfo, XmlCallback callback, std::optional<Folder> folder,
                       bool fForced);
};
