#pragma once
#include <exception>
#include <string>

// Where the game's work begins (a tap, a key, a timer tick, a network reply, a driver command)
// an error that escapes is caught here and told to the player in the game's own message dialog,
// so no single failure ends the game. Only one such message shows at a time; the errors that come
// while it is open are not shown again.
class ErrorEdge {
public:
    static void report(const std::string& what);
    static void report(const std::exception& e) { report(std::string(e.what())); }

    // Runs f; an error thrown out of it is reported. False when one was.
    template <class F>
    static bool run(F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            report(e);
        } catch (...) {
            report("unknown error");
        }
        return false;
    }

    // The message the player reads for an error.
    static std::string text(const std::string& what);
    // For tests: the message dialog counts as closed again.
    static void resetForTests();
};
