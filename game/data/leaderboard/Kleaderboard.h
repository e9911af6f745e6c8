#pragma once
#include <string>
#include <vector>

// A leaderboard as the server knows it and the player's score on it. The boards' own rules
// (which value each one ranks, who may join) come with the progression features; until then a
// board carries the score it was last given.
class Kleaderboard {
public:
    Kleaderboard(std::string idServer, bool fCanCreateScore) : _idServer(std::move(idServer)), _fCanCreateScore(fCanCreateScore) {}

    // The boards of the game; they come with the progression features.
    static std::vector<Kleaderboard*>& rg();
    // Sends the score of every total-score board that has a place on the server.
    static void updateScore();
    // Adds an amount, brought back to its shown size, to every total-score board.
    static void addScore(double amount);
    // Adds to the bonus of every total-score board.
    static void addScoreBonus(double bonus);
    // Every board's scores back to none, for a game started from nothing.
    static void reset();

    const std::string& idServer() const { return _idServer; }
    // Boards that collect a total score.
    bool fCanCreateScore() const { return _fCanCreateScore; }

    // The score to send, and the one stored when it was last sent.
    double score = 0;
    double scoreStored = 0;
    // Added to a total-score board's shown score; kept divided by the scaling constant, as scores are.
    double scoreBonus = 0;

    double getScoreTrue() const { return score; }
    // Scores are not checked on the device.
    bool fVerify() const { return true; }
    // Scores below 0.9 show as 0 and are not worth a place.
    bool fGreaterZero() const { return score >= 0.9 || scoreStored >= 0.9; }

private:
    std::string _idServer;
    bool _fCanCreateScore;
};
