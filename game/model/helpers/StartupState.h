#pragma once

// How far the start-up chain has come, as the model reads it. The chain itself (Startup) draws
// and downloads, so it lives in the UI library; it inherits this, so both name the same flag.
struct StartupState {
    // Set once the server time is known, just before the remote configuration is read; nothing
    // is saved and no activation catches up before it.
    static inline bool fInit = false;
};
