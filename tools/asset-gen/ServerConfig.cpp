/*
 * Turns an ordered list of key and value pairs into an XML text with one root and a child element
 * per pair.
 */
#include "tools/asset-gen/ServerConfig.h"

#include <pugixml.hpp>

#include <sstream>

namespace assetgen {

std::vector<std::pair<std::string, std::string>> remoteConfigEntries() {
    return {
        {"fForceStop", "false"},
        {"fForceUpdate", "false"},
        {"versionAndroid", ""},
        {"versionIOS", ""},
        {"urlStoreAndroid", ""},
        {"urlStoreIOSNew", ""},
        {"updateNotes", ""},
        {"stAdProvider", "adcolony"},
        {"cminuteBetweenAd", "5"},
        {"fShowIosUpdate", "false"},
        {"percentUsersTrack", "0"},
        {"idAppIos", ""},
        {"fFloxEnabled", "true"},
        {"versionAchieve", "0"},
    };
}

std::string remoteConfigXml() {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("config");
    for (const auto& [key, value] : remoteConfigEntries()) {
        // The key becomes the element's name, so it has to be a valid XML name.
        root.append_child(key.c_str()).text().set(value.c_str());
    }
    std::ostringstream out;
    // The flag only stops pugixml from adding a default declaration; the one appended above is
    // still written, with its encoding.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

} // namespace assetgen
