// soundPath: the lookup of "c:\windows\NAME.wav" in the data directories, ignoring case.
#include "sound/soundpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace sound {

namespace {

// NAME of "c:\windows\NAME", or an empty text when fileName has another form.
QString windowsSoundName(const QString& fileName) {
    const QString folder = QStringLiteral(":\\windows\\");
    if (fileName.size() <= 1 + folder.size() || !fileName.at(0).isLetter() ||
        QStringView(fileName).mid(1, folder.size()).compare(folder, Qt::CaseInsensitive) != 0) {
        return {};
    }
    const QString name = fileName.mid(1 + folder.size());
    const bool plainName = !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) &&
                           name != QLatin1String(".") && name != QLatin1String("..");
    return plainName ? name : QString();
}

QStringList soundDirectories() {
    QStringList directories;
    const QString sounds = QStringLiteral("/vantry/sounds");
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        directories << data + sounds;
    }
    if (QCoreApplication::instance() != nullptr) {
        directories << QCoreApplication::applicationDirPath() + QStringLiteral("/../share") +
                           sounds;
    }
    return directories;
}

QString findIgnoringCase(const QDir& directory, const QString& name) {
    if (QFileInfo(directory.filePath(name)).isFile()) {
        return directory.filePath(name);
    }
    const QStringList files = directory.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            return directory.filePath(file);
        }
    }
    return {};
}

}  // namespace

std::string soundPath(std::string_view fileName) {
    const QString name = windowsSoundName(
        QString::fromLocal8Bit(fileName.data(), static_cast<qsizetype>(fileName.size())));
    if (name.isEmpty()) {
        return std::string(fileName);
    }
    for (const QString& directory : soundDirectories()) {
        const QString found = findIgnoringCase(QDir(directory), name);
        if (!found.isEmpty()) {
            return QFile::encodeName(found).toStdString();
        }
    }
    return {};
}

}  // namespace sound
