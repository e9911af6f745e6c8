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
// Plays the sound of that name once; music becomes the music playing, and a tune already playing
// goes on.
void play(std::string_view name);
// The base game's tune an event's tune took over from, while an event's tune plays; none
// otherwise. It is the player's music still: what the settings keep.
Ksound* tuneReplaced();
// Out of the event: the base game's tune the event's took over from plays again (the default
// track when none played), unless music is muted.
void restoreBaseMusic();

}  // namespace EventSounds
