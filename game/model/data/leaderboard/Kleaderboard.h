#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"

// A leaderboard on the game server and the player's place in it: the score kept for it, whether
// the player may take part and the id the server gave the score. The table holds the ten main
// boards, which rank progress over new-game-plus levels, and the event boards, which rank the
// logarithm of what the player harvested in an event. Boards live for the whole run.
class Kleaderboard : public Savable {
public:
    struct Rules {
        bool fTotalScore = false;
        bool fCanReset = false;
        bool fNewSystem = false;
        bool fCanJoinDefault = false;
        bool fAddToArray = true;
        double valueLogScoreMultiply = 10000;
    };
    Kleaderboard(std::string name, std::string gamename, int idServer, Rules rules);

    // The listed boards and the event boards, each in table order; the table is built on first use.
    static std::vector<Kleaderboard*>& rg();
    static std::vector<Kleaderboard*>& rgspecial();
    // The two boards the picker offers, current season first, and the one played for.
    static std::vector<Kleaderboard*> rgShow();
    static Kleaderboard& kleaderboardCurrent();
    // The first board of the listed then the event boards that matches; none without.
    static Kleaderboard* fromName(const std::string& name);
    static Kleaderboard* fromId(int idServer);
    static Kleaderboard* fromGameName(const std::string& gamename);

    // Sends the score of every listed total-score board that has a score id.
    static void updateScore();
    // Adds an amount spent on building, brought back to its shown size, to every listed total
    // board the player may join.
    static void addScore(double amount);
    // Adds to every offered board that keeps a total.
    static void addScoreBonus(double bonus);
    // A complete erase: the score ids go, and each listed board may be joined exactly when it keeps
    // no total. Nothing while fResetLocked.
    static void reset();
    // Set while a new round of new game plus erases and reloads the save, which keeps the boards.
    static inline bool fResetLocked = false;

    // The "Leaderboard" section: a record per board with a score or a score id, under its server id.
    static SaveObject getObjectSaveAll();
    static std::string checkObject(const SaveObject& section);
    // Nothing while fResetLocked. Records that match no board are skipped.
    static void loadFromObjectAll(const SaveObject& section);

    // Why the player may not join this board now, as the text to show; none when they may.
    std::optional<std::string> joinRefusal() const;

    // The score to send: the progress score of a new-system board, the logarithm of a total (or of
    // value when given), else the stored score at its shown size.
    double getScoreTrue(double value = -1) const;
    // Ignores amounts that are no number or below 0.
    void addToScore(double amount);
    bool fGreaterZero() const;
    bool fHasScore() const { return !_scoreId.empty(); }
    bool fCanCreateScore() const { return _fTotalScore; }
    bool fVerify() const { return true; }
    // Not-a-number leaves score or bonus as they are; none leaves the score id.
    void setValue(double score, double scoreBonus, std::optional<std::string> scoreId = std::nullopt);
    const std::string& getScoreId() const { return _scoreId; }
    void setScoreId(std::string id) { _scoreId = std::move(id); }

    const std::string& name() const { return _name; }
    const std::string& gamename() const { return _gamename; }
    int idServer() const { return _idServer; }
    bool fCanJoin() const { return _fCanJoin; }
    void setCanJoin(bool f) { _fCanJoin = f; }
    bool fNewSystem() const { return _fNewSystem; }
    // As kept: a total divided by the scaling constant, a progress score as it is.
    double scoreStored() const { return _score; }
    double scoreBonusStored() const { return _scoreBonus; }

    SaveObject getObjectSave() const override;

private:
    // The progress score: new-game-plus levels, ship levels and the levels built at this level.
    static double getScoreNewSystem();

    bool _fTotalScore;
    double _score = 0;
    double _scoreBonus = 0;
    std::string _name;
    std::string _scoreId;
    bool _fCanReset;
    bool _fCanJoin;
    bool _fNewSystem;
    double _valueLogScoreMultiply;
    int _idServer;
    std::string _gamename;
};
