#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where a file named by its relative path lives: shipped with the application or downloaded.
class ExpansionH {
public:
    // Expansion files are not used by any build; the switch stays off.
    static constexpr bool fEnabled = false;

    // The local file of a relative path: data files ("xml/...") and, on builds that ship every
    // file (desktop stores, iOS), everything else are in the application folder; the rest is in
    // the download folder. Whether it exists is the caller's question. None when the path would
    // lead out of its folder, since the paths come from data files and servers.
    static std::optional<std::filesystem::path> getFile(std::string_view relative, std::string_view expansion = "main");
    // The address of a relative path inside an expansion: the path itself.
    static std::string getFileUrl(std::string_view relative, std::string_view expansion = "main");
    // With expansions off there is nothing to prepare.
    static void init(const std::function<void()>& callback);
};
