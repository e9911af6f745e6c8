// The views call the model's commands and show what they answer: no view saves the game or
// changes the player's state with a model mutator of its own, so whatever a tap does the driver
// and the tests reach by the same command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Forbidden {
    const char* call;
    const char* why;
    // The views allowed to make it, by the start of their file's name: the developer's cheat
    // panels (the base game's and each event's) grant as the driver's test verbs do.
    const char* fileAllowed = "";
};

const std::vector<Forbidden> kForbidden{
    {"SaveHelper::save(", "the command saves what its action must"},
    {"SaveHelper::flush(", "the command writes its save out"},
    {"SaveHelper::eraseSave(", "the account's command forgets the save"},
    {"placeBuilding(", "BuildCommands::build checks the build rules"},
    {"->upgrade()", "BuildCommands::upgrade checks the upgrade rules"},
    {"->addWorker(", "WorkerCommands::hire checks the hire rules"},
    {"addStone(", "a stone is granted by the command that earns it", "DlgCheat"},
    {"removeLevelBonus(", "LevelBonusOffers collects a bonus"},
    {"->cancelUpgrade()", "BuildCommands::cancelUpgrade checks that an upgrade is under way"},
    {"useSailingStone()", "ShipCommands::useSailingStone checks the ship's trip and its stones"},
    {"_dailyreward.levelup()", "DictDailyReward::powerUp checks the stone is offered"},
    {"removeAllWorkers()", "WorkerCommands::dismissAll takes the workers off"},
    {"fUpsellBattleSeen = ", "ShopCommands::seeBattleshipUpsell keeps and saves it"},
    {"timeleftStarterPack = ", "ShopCommands::openStarterPack starts and saves the offer's hours"},
};

}  // namespace

TEST(ViewSources, NoViewSavesOrChangesThePlayerPastACommand) {
    const std::filesystem::path view = std::filesystem::path(GAME_SOURCE_DIR) / "game" / "view";
    std::size_t cFile = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(view)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        ++cFile;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const Forbidden& forbidden : kForbidden) {
            if (*forbidden.fileAllowed && entry.path().filename().string().starts_with(forbidden.fileAllowed)) continue;
            EXPECT_EQ(source.find(forbidden.call), std::string::npos)
                << entry.path().lexically_relative(view).string() << " calls " << forbidden.call << ": " << forbidden.why;
        }
    }
    EXPECT_GT(cFile, 100U) << "the view's sources were read";
}
