#pragma once
#include <optional>
#include <string>
#include <utility>

namespace plat {

// Why an operation failed, in words a developer can act on ("cannot read x.png: ...").
struct Error {
    std::string message;
};

// The outcome of an operation that can fail on bad input: a value, or an Error the caller handles.
// Loaders return this instead of throwing, so a missing or corrupt file never takes the game down.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // Empty when the result holds a value.
    const std::string& error() const { return error_.message; }

private:
    std::optional<T> value_;
    Error error_;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : failed_(true), error_(std::move(error)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_.message; }

private:
    bool failed_ = false;
    Error error_;
};

}  // namespace plat
