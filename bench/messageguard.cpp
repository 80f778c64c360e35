// MessageGuard: each recorded box told as a failure on standard error.
#include "messageguard.h"

#include <cstdio>

namespace bench {

bool MessageGuard::check(const std::string& stage) {
    if (recorder_.messages().isEmpty()) {
        return true;
    }
    fail(stage, recorder_.messages());
    return false;
}

bool MessageGuard::expectOne(const std::string& stage, const QString& text) {
    const QList<services::ShownMessage> shown = recorder_.messages();
    if (shown.size() == 1 && shown.front().text == text) {
        // The expected box is dropped here, or the next check would tell it as a failure.
        recorder_.clear();
        return true;
    }
    std::fprintf(stderr, "bench: %s should show one box, \"%s\"\n", stage.c_str(),
                 qPrintable(text));
    // Two boxes, or one with another text, are each told; with none, fail still marks the run as
    // failed.
    fail(stage, shown);
    return false;
}

int MessageGuard::exitStatus() {
    // The result can be ignored: a box found here sets failed_ through fail.
    check("the end of the run");
    return failed_ ? 1 : 0;
}

void MessageGuard::fail(const std::string& stage, const QList<services::ShownMessage>& shown) {
    for (const services::ShownMessage& box : shown) {
        std::fprintf(stderr, "bench: FAIL: %s would have opened a message box \"%s\": %s\n",
                     stage.c_str(), qPrintable(box.title), qPrintable(box.text));
    }
    if (shown.isEmpty()) {
        std::fprintf(stderr, "bench: FAIL: %s showed no message box\n", stage.c_str());
    }
    std::fflush(stderr);
    // Boxes already told are forgotten so that a later stage is not blamed for them; failed_ stays
    // set for exitStatus.
    recorder_.clear();
    failed_ = true;
}

}  // namespace bench
