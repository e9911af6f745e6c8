/*
 * Tests a downloaded file against the extension of its name. fFits picks the check: pictures,
 * sounds and fonts are judged by their first bytes, while XML and JSON are parsed whole. A file
 * that cannot be opened yields no bytes and so fails the signature tests, and a name whose
 * extension has no check passes without the file being read.
 */
#include "helpers/DownloadCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/files/Files.h"

namespace {

std::string extensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    // A dot in a folder name does not count: "v1.2/readme" has a slash after its last dot, so its
    // extension is empty.
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return {};
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The file's first bytes, as many as it has up to the count.
std::string head(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // A file shorter than count gives just the bytes it has, and one that did not open gives an
    // empty string, which no signature matches.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool fStartsWith(const std::string& bytes, std::string_view prefix) { return bytes.starts_with(prefix); }

// Our sounds are WAV data whatever their name; a store may also hold MPEG or Ogg files.
bool fSound(const std::string& bytes) {
    // Bytes 4 to 7 hold the length of the RIFF data, which differs from file to file, so they are
    // skipped.
    if (bytes.size() >= 12 && fStartsWith(bytes, "RIFF") && bytes.compare(8, 4, "WAVE") == 0) return true;
    if (fStartsWith(bytes, "ID3") || fStartsWith(bytes, "OggS")) return true;
    // An MPEG audio frame opens with eleven set bits.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

bool fFont(const std::string& bytes) {
    // The length 4 is given because this signature begins with a zero byte, where a plain literal
    // would end.
    return fStartsWith(bytes, std::string_view("\x00\x01\x00\x00", 4)) || fStartsWith(bytes, "OTTO") ||
           fStartsWith(bytes, "true") || fStartsWith(bytes, "ttcf");
}

bool fXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    return document.load_file(file.c_str()) && document.document_element();
}

bool fJson(const std::filesystem::path& file) {
    const auto text = plat::Files::readText(file);
    return text && nlohmann::json::accept(*text);
}

}  // namespace

bool DownloadCheck::fFits(const std::filesystem::path& file, std::string_view name) {
    const std::string extension = extensionOf(name);
    if (extension == "png") return fStartsWith(head(file, 8), "\x89PNG\r\n\x1a\n");
    if (extension == "jpg" || extension == "jpeg") return fStartsWith(head(file, 3), "\xFF\xD8\xFF");
    if (extension == "xml") return fXml(file);
    if (extension == "json") return fJson(file);
    if (extension == "mp3" || extension == "ogg" || extension == "wav") return fSound(head(file, 12));
    if (extension == "ttf" || extension == "otf") return fFont(head(file, 4));
    return true;
}
