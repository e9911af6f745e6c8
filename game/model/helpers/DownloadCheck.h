#pragma once
#include <filesystem>
#include <string_view>

// Whether a downloaded file holds what its name claims: a server or a portal in the way may send
// a page of HTML for a picture, and a file that cannot be read must not replace a good copy.
class DownloadCheck {
public:
    // By the extension of name: a picture's or a sound's signature, a layout's well-formed XML, a
    // table's JSON. A file of a kind without a known form passes.
    static bool fFits(const std::filesystem::path& file, std::string_view name);
};
