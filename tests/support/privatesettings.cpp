// PrivateSettings: a temporary folder and the settings store over it.
#include "privatesettings.h"

#include <QFile>

namespace testsupport {

PrivateSettings::PrivateSettings()
    : settings_(std::filesystem::path(QFile::encodeName(folder_.path()).toStdString()),
                [this](const std::string& line) { warnings_ << QString::fromStdString(line); }) {}

}  // namespace testsupport
