#pragma once
#include <string_view>

class Ksound;

// The sounds the game plays by name, the running event's own among them: while an event runs, a
// name of its sound table plays the event's file at the event's volume; any other name, and every
// name outside events, plays the base table's sound. An event's sound is made on its first play
// and kept, so a sound already decoded plays again from memory.
namespace EventSounds {

// The running event's sound of that name, else the base table's; none for a name neither knows.
Ksound* fromName(std::string_view name);
// Only the running event's sound of that name.
Ksound* fromEvent(std::string_view name);
// Plays the sound of that name once; music becomes the music playing.
void play(std::string_view name);

}  // namespace EventSounds
