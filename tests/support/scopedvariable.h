// ScopedVariable: an environment variable set or unset for a test, and put back as it was.
#pragma once

#include <QByteArray>
#include <optional>

namespace testsupport {

class ScopedVariable {
public:
    // Sets `name` to `value`, or unsets it for nothing.
    ScopedVariable(const char* name, const std::optional<QByteArray>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

}  // namespace testsupport
