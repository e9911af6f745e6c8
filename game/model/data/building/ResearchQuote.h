#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AttrB;

// A research result: what the librarian says and the reward handed over with it.
class ResearchQuote {
public:
    ResearchQuote(std::string keyQuote, std::shared_ptr<AttrB> attrb, std::function<std::string()> functionText = nullptr,
                  bool fCanCollectMultiple = true);

    static constexpr int cFixed = 5;
    // The table Library's five results, in research order; built once the catalogue exists.
    static void init();
    static const std::vector<std::shared_ptr<ResearchQuote>>& rgresearchquote();
    // A result drawn from the shared seeded stream, reset first unless told otherwise, so the
    // same seed always gives the same reward.
    static std::shared_ptr<ResearchQuote> makeRandom(double seed, bool fReset = true);

    const std::shared_ptr<AttrB> attrb;
    // False for a fixed reward that can be had only once per game.
    const bool fCanCollectMultiple;

    std::string stQuote() const;
    bool fCollected() const { return _fCollected; }
    void setFCollected(bool f) { _fCollected = f; }

private:
    std::string _keyQuote;
    std::function<std::string()> _functionText;
    bool _fCollected = false;
};
