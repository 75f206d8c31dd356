#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace ottra {

enum class eErrorCode {
    ErrorLoadDataAchive = 102,
    ErrorLoadInternalConfig = 103,
    ErrorNoConnection = 104,
    ErrorSaveLoadProfile = 105,
    ErrorNetworkError = 106,
    ErrorDevicesConflict = 107,
};

/// A failure after which the game cannot go on. Hand one to `ErrorManager::Error`.
class IError {
public:
    explicit IError(eErrorCode code) : _code(code) {}
    virtual ~IError() = default;

    int Code() const { return static_cast<int>(_code); }
    /// For the player; empty to show the code instead.
    virtual std::string Message() const { return {}; }
    /// Run by the error scene once its popup is up.
    virtual void Exec() const {}

    /// The message, or else "Error #105".
    std::string DisplayText() const;

private:
    eErrorCode _code;
};

/// The data archive is missing or damaged.
struct ErrorLoadDataAchive final : IError {
    ErrorLoadDataAchive() : IError(eErrorCode::ErrorLoadDataAchive) {}
};

/// The data archive holds no usable configuration.
struct ErrorLoadInternalConfig final : IError {
    ErrorLoadInternalConfig() : IError(eErrorCode::ErrorLoadInternalConfig) {}
};

struct ErrorNoConnection final : IError {
    ErrorNoConnection() : IError(eErrorCode::ErrorNoConnection) {}
    std::string Message() const override { return "Connection error"; }
};

/// The profile's file cannot be read or written.
struct ErrorSaveLoadProfile final : IError {
    ErrorSaveLoadProfile() : IError(eErrorCode::ErrorSaveLoadProfile) {}
};

class ErrorNetworkError final : public IError {
public:
    explicit ErrorNetworkError(std::string message)
        : IError(eErrorCode::ErrorNetworkError), _message(std::move(message)) {}
    std::string Message() const override { return _message; }

private:
    std::string _message;
};

/// The same player has logged in on another device.
struct ErrorDevicesConflict final : IError {
    ErrorDevicesConflict() : IError(eErrorCode::ErrorDevicesConflict) {}
    std::string Message() const override;
};

/// Carries the last fatal error over to the error scene.
class ErrorContext {
public:
    static ErrorContext& Inst();

    /// Null until the first error; never cleared.
    std::shared_ptr<const IError> LastError() const { return _lastError; }
    void PushError(std::shared_ptr<const IError> error) { _lastError = std::move(error); }

private:
    std::shared_ptr<const IError> _lastError;
};

using IErrorContext = ErrorContext;

struct ErrorManager {
    /// Leaves for the error scene at the end of the frame; the caller should stop what it was doing.
    static void Error(std::shared_ptr<const IError> error);

    template <std::derived_from<IError> T>
    static void Error(T error) {
        Error(std::make_shared<T>(std::move(error)));
    }
};

}  // namespace ottra
