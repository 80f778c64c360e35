// PrivateSettings: the player's settings in a folder of their own, gone with the object, so that
// a test or a benchmark never reads or writes the settings of whoever runs it.
#pragma once

#include <QTemporaryDir>

#include "services/playersettings.h"

namespace testsupport {

class PrivateSettings {
public:
    // An empty folder: the defaults. Problems are recorded in warnings() instead of printed.
    PrivateSettings();

    services::PlayerSettings& settings() { return settings_; }
    QString folder() const { return folder_.path(); }
    const QStringList& warnings() const { return warnings_; }

private:
    QTemporaryDir folder_;
    QStringList warnings_;
    services::PlayerSettings settings_;
};

}  // namespace testsupport
