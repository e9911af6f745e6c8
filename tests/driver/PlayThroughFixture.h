#pragma once
// What one chapter of the play-through leaves for the next, kept as a file in the repo: the
// game's store as the game wrote it when it quit, the server time to open it at, what the play
// carries along, and what the chapter had reached, which the chapter checks again on each run.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace drivertest::playthrough {

// The script that plays every chapter in order and writes their files anew.
inline constexpr const char* kRegenerate = "scripts/playthrough-fixtures.sh";

// Each play-through keeps its chapters' files in a folder of its own under tests/driver/fixtures:
// the base city's, the Gravenwick edition's.
inline constexpr const char* kCityBook = "playthrough";
inline constexpr const char* kGravenwickBook = "gravenwick";

struct ChapterEnd {
    // The data folder's store files, as readStores gives them.
    nlohmann::json stores;
    // The save's date, in seconds since 1970.
    long long clock = 0;
    // The play's own state: the classes shown so far, its counters.
    nlohmann::json play;
    // What the chapter reached, as compared on each run.
    nlohmann::json reached;
};

// Whether this run writes the chapters' files rather than checking them (PLAYTHROUGH_WRITE_FIXTURES=1).
bool fWritingFixtures();

std::filesystem::path fixtureFile(const std::string& chapter, const std::string& book = kCityBook);
std::optional<ChapterEnd> readChapterEnd(const std::string& chapter, const std::string& book = kCityBook);
// The error, empty on success.
std::string writeChapterEnd(const std::string& chapter, const ChapterEnd& end, const std::string& book = kCityBook);

// Every object of the game's store file, read as the game left it; none when it cannot be read.
std::optional<nlohmann::json> readStore(const std::filesystem::path& file);
// A store file holding what readStore read; the error, empty on success.
std::string writeStore(const std::filesystem::path& file, const nlohmann::json& store);

// Every store file of a data folder by its name (the game's, the test store's purchases), as
// readStore gives them.
std::optional<nlohmann::json> readStores(const std::filesystem::path& folder);
std::string writeStores(const std::filesystem::path& folder, const nlohmann::json& stores);

// The game's save held in stores as readStores gives them, or null.
nlohmann::json saveIn(const nlohmann::json& stores);

// What a save has reached, for comparing two plays: buildings with their levels, ships, cities;
// experience, stones and mines held.
nlohmann::json reachedBy(const nlohmann::json& save);
// Where `now` falls short of or differs from `then`, one line each; empty when they match.
// Buildings, ships and cities must match; amounts within a fifth (and two), as a few seconds more
// or less of play between the starts of a chapter change them a little.
std::string differences(const nlohmann::json& then, const nlohmann::json& now);

}  // namespace drivertest::playthrough
