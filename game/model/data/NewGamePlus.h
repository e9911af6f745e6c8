#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The new-game-plus level and the new-new-game-plus counter, and the plus names of copied kinds.
class NewGamePlus {
public:
    // The Mysterium is copied up to plus level 100, so its advances end at 101. No advance goes
    // further, so every level reached can be saved; a save holding more is refused before its
    // level drives the copying loops. The tables divided for the levels sold below it stay
    // above the smallest double, and their copies below the largest.
    static constexpr int kLevelMax = 101;

    static inline int iNewGamePlus = 0;
    static inline int iNewNewGamePlus = 0;

    // One level up, refused with a message while ten levels above the lowest enabled one are
    // open already; none passes kLevelMax. The blueprints of the levels below the highest
    // reached count as seen.
    static bool addNewGamePlus(bool fKeepChevo = false);
    // Whether the next level can be added now; a full window tells the player why. Unlike a
    // refused addNewGamePlus it leaves the player waiting for no sale: a caller that charges
    // for the next level asks first and charges nothing when refused.
    static bool fCanAddNewGamePlus();
    // Ten levels above the lowest enabled one are open.
    static bool fWindowFull();

    // Moves to the level: copies of the kind tables above it are dropped, those up to it made.
    // Raises "NGP".
    static void initNewGamePlus(int level, bool fCompleteErase = true, bool fAdded = false);

    // After the player confirms, sells the enabled levels from the lowest through iNGP for
    // lasting ship bonuses and divides the whole game by 1000 per level sold. A declined sale
    // changes nothing and never calls back.
    static void sell(int iNGP, std::function<void(bool fSuccess)> callback);

    // The new-new-game-plus round the displayed level has reached, and whether to offer it.
    static int getINewNew() { return (iNewGamePlus + iNewNewGamePlus) / 50; }
    static bool fShowNewNew() {
        return (iNewNewGamePlus == 0 && getINewNew() > 0) || (iNewGamePlus >= 50 && getINewNew() >= 1);
    }
    static int iNewGamePlusDisplay() { return iNewGamePlus + iNewNewGamePlus; }

    // Division by powers of 1000; each does nothing while the player's division is off. The
    // tables (worker types, kinds and their levels) and the running values (resources,
    // experience, general stats, the player's own) are kept divided by the same 1000^cDivisor.
    // The tables to level sold levels; cDivisor stays.
    static void divideOnLoad(int level);
    // The running values by 1000^(level - cDivisor), or 1000^level with fOverride; cDivisor stays.
    static void divideImmediate(int level, bool fOverride = false);
    // Both, then cDivisor = level.
    static void divideFull(int level);
    // Undoes a division by factor: the tables on a complete erase (cDivisor 0), else the
    // running values (cDivisor the levels a progress reset skips).
    static void multiplyOnLoad(double factor, bool fCompleteErase);
    static void adjustValuesProgress(double cNGPDif, bool fCompleteErase = false) {
        multiplyOnLoad(std::pow(1000.0, cNGPDif), fCompleteErase);
    }

    // value × growth^iPlus. The factor alone passes the largest double before kLevelMax (2600^91),
    // so it is applied in two halves: a divided table value stays finite as long as the result does.
    static double grow(double value, double growth, int iPlus) {
        const int half = iPlus / 2;
        return value * std::pow(growth, half) * std::pow(growth, iPlus - half);
    }

    // The tint of a copied kind's pictures; every 14th level is untinted again.
    static std::uint32_t getColorPlus(int ngp) {
        static constexpr std::array<std::uint32_t, 14> colors = {0xFFFFFF, 0xFFFF00, 0xFF59D4, 0xBB9ECC, 0x00FFFF,
                                                                 0xFFA500, 0x00FF00, 0xFF69B4, 0xF433FF, 0xC11B17,
                                                                 0xCD7F32, 0xAAEEDD, 0xFFCC99, 0x0099CC};
        return colors[static_cast<std::size_t>(((ngp % 14) + 14) % 14)];
    }

    static std::string getStPlus(int iPlus) { return std::string(static_cast<std::size_t>(iPlus > 0 ? iPlus : 0), '+'); }

    // The count of "+" signs that end the name: the plus level of a copied kind.
    static int getPlusFromName(std::string_view name) {
        int c = 0;
        for (auto it = name.rbegin(); it != name.rend() && *it == '+'; ++it) ++c;
        return c;
    }
};
