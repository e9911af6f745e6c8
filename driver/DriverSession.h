#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "driver/DriverCommand.h"

class AppHost;
class Building;
class Workable;

namespace driver {

// Plays a script against the real game on a headless host: one command a line in, one JSON line
// out for each. Time is the host's virtual clock, moved at 60 frames a second; while network
// replies are due, each frame also gives the network a moment of real time.
class DriverSession {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    DriverSession(AppHost& host, std::ostream& out);
    ~DriverSession();

    // Runs commands until quit, the end of input or the game ending itself ({"exited":true}).
    void run(std::istream& in);
    // One parsed command; false once the session is over.
    bool execute(const Command& command);

private:
    bool perform(const Command& command);
    void frame();
    // The workable's scene and panel, as the tap that opens them shows them.
    void show(Workable& workable);
    // Frames until the scene asked for last has come, at most a minute of real time.
    void waitForScene();
    bool answer(const std::string& json);
    long long nowMs();

    AppHost& _host;
    std::ostream& _out;
    // The building the last Build placed; the player keeps it.
    Building* _buildingPlaced = nullptr;
};

}  // namespace driver
