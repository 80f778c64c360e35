// MessageGuard: the message boxes of a benchmark, recorded instead of shown, so that no run waits
// on a modal box that nobody answers. A box the game would have shown is a failure of the run:
// the figure beside it measured another path than it says. Each one is told at once on standard
// error, with the stage it came in, and the benchmark ends with a failing status.
#pragma once

#include <QList>
#include <QString>
#include <string>

#include "services/messagebox.h"

namespace bench {

class MessageGuard {
public:
    // Tells every box recorded since the last look as a failure in `stage`; true when there was
    // none.
    bool check(const std::string& stage);
    // For a stage that must show exactly one box with `text` (a sound the module refuses, say):
    // true when it did; anything else is told as a failure.
    bool expectOne(const std::string& stage, const QString& text);
    // The exit status of the benchmark after a last look at the end: 1 once a box was told.
    int exitStatus();

private:
    void fail(const std::string& stage, const QList<services::ShownMessage>& shown);

    services::MessageRecorder recorder_;
    bool failed_ = false;
};

}  // namespace bench
