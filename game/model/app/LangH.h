#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// The string table: keyed texts of the English language file, filled once at start-up.
class LangH {
public:
    // key -> text; a later entry of the same key replaces an earlier one.
    static std::map<std::string, std::string, std::less<>> mpkey_st;
    // The folder that ships beside the game (<executable dir>/../app until the host names one);
    // the language file and the application descriptor are read from below it.
    static std::string stFolderApp;
    // Mobile builds show the key for a missing text; other builds raise. This build is mobile.
    static bool fStrict;
    // Layout testing: every literal segment comes back twice its length, written in asterisks.
    static bool fTestLanguage;

    static constexpr const char* stCode = "en";
    // "xml/lang/en/en.xml", relative to the application folder.
    static std::string pathLanguage(std::string_view code);

    // Reads the language file and then calls onLoaded. Without a readable file the table cannot
    // be filled and start-up must not go on: returns false, says why in error, and does not call
    // onLoaded. Entries already in the table stay.
    static bool init(const std::function<void()>& onLoaded, std::string& error);
    // Reads one language file into the table; the same error rules as init.
    static bool loadFile(const std::string& path, std::string& error);
};

// The strict lookup's errors, with the messages callers may show.
class LangError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key as callers hold it: a text, or null for "no text".
class LsKey {
public:
    LsKey(std::nullptr_t) {}
    LsKey(const char* key) : _fNull(key == nullptr), _st(key ? key : "") {}
    LsKey(std::string_view key) : _fNull(false), _st(key) {}
    LsKey(const std::string& key) : _fNull(false), _st(key) {}
    bool fNull() const { return _fNull; }
    std::string_view st() const { return _st; }

private:
    bool _fNull = true;
    std::string_view _st;
};

// One argument of LS: a text, a number, a truth value or null.
class LsArg {
public:
    LsArg(std::nullptr_t) {}
    LsArg(const char* st) {
        if (st) _value = std::string(st);
    }
    LsArg(std::string_view st) : _value(std::string(st)) {}
    LsArg(const std::string& st) : _value(st) {}
    LsArg(bool f) : _value(f) {}
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    LsArg(T number) : _value(static_cast<double>(number)) {}

    bool fNull() const { return std::holds_alternative<std::monostate>(_value); }
    std::string toSt() const;

private:
    std::variant<std::monostate, std::string, double, bool> _value;
};

std::string lookupString(LsKey key, std::initializer_list<LsArg> args);

// The text of a key with its numbered places ({0}, {1}, ...) filled from the arguments and every
// backslash-n turned into a line break.
template <typename... Args>
std::string LS(LsKey key, const Args&... args) {
    return lookupString(key, {LsArg(args)...});
}
