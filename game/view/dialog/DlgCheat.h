#pragma once

// The debug cheat dialog. Its panel comes with the debug tools; the skip flag it raises around bulk
// grants already silences every dialog.
class DlgCheat {
public:
    static inline bool fSkipDlg = false;
};
