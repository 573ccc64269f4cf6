#pragma once
// The framework's one exception type. Thrown only where a caller passed something unusable;
// the engine's per-callback guard logs it when nothing catches it.
#include <exception>
#include <stdexcept>
#include <string>

namespace Tarnwell {

class GameFrameworkException : public std::runtime_error {
  public:
    explicit GameFrameworkException(const std::string& message) : std::runtime_error(message) {}
    GameFrameworkException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    // The failure this one wraps, when there is one.
    const std::exception_ptr& innerException() const { return inner_; }

  private:
    std::exception_ptr inner_;
};

}  // namespace Tarnwell
