// ScopedVariable over qputenv and qunsetenv.
#include "scopedvariable.h"

#include <QtGlobal>

namespace testsupport {

namespace {

void put(const char* name, const std::optional<QByteArray>& value) {
    if (value) {
        qputenv(name, *value);
    } else {
        qunsetenv(name);
    }
}

}  // namespace

ScopedVariable::ScopedVariable(const char* name, const std::optional<QByteArray>& value)
    : name_(name) {
    // qgetenv gives an empty array for an unset variable too, so this test keeps unset apart from
    // empty: saved_ then holds nothing and the destructor unsets the name.
    if (qEnvironmentVariableIsSet(name)) {
        saved_ = qgetenv(name);
    }
    put(name, value);
}

ScopedVariable::~ScopedVariable() {
    put(name_, saved_);
}

}  // namespace testsupport
