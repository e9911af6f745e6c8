#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

// The mascot's story after the Cthulhu of the current game falls, told before the next game or
// world begins: one set of lines for each game of a world. It cannot be closed before the lines
// have had their time.
class DlgCompleteGame : public DlgSpecialEvent {
public:
    static constexpr double secondsPerLine = 0.8;

    static std::shared_ptr<DlgCompleteGame> show(int iNewGame);
    explicit DlgCompleteGame(int iNewGame);

    // The lines told when the game of that number is won; a world has five games, numbered from 0.
    static const std::vector<std::string>& lines(int iNewGame);
    std::string typeName() const override { return "DlgCompleteGame"; }
};
