#pragma once

// The population explanation, opened modally the first time a new game gains population.
class DlgPopTutorial {
public:
    static void open() { ++cOpened; }
    static inline int cOpened = 0;
};
