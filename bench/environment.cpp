// The benchmarks' environment: the Qt platform, the sound lookup's data folders and the state
// folder.
#include "environment.h"

#include <QFile>
#include <QTemporaryDir>

namespace bench {

void useOffscreenUnlessDisplayed() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void useOwnSounds(const QTemporaryDir& dataDir) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataDir.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir.path()));
}

void useOwnState(const QTemporaryDir& stateDir) {
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateDir.path()));
}

}  // namespace bench
