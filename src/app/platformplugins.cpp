// installedPlatformPlugins: the plugin folders listed as Qt's plugin loader lists them.
#include "app/platformplugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace app {

namespace {

// The interface every platform plugin of Qt 6 implements, as its plugin data names it.
const QLatin1String kPlatformInterface(
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

// Appends one name per key, so a file with several keys adds several. A folder that does not exist
// lists no files and adds nothing.
void addPluginsIn(const QString& folder, std::vector<std::string>& names) {
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
        if (!QLibrary::isLibrary(file.fileName())) {
            continue;
        }
        const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData();
        // A file without plugin data gives an empty object, whose IID reads as an empty string,
        // and is passed over here.
        if (!data.value(QLatin1String("IID")).toString().startsWith(kPlatformInterface)) {
            continue;
        }
        const QJsonArray keys =
            data.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const QJsonValue& key : keys) {
            names.push_back(key.toString().toStdString());
        }
    }
}

}  // namespace

// The names come in the order of the folders and may repeat when two folders hold the same plugin;
// unknownPlatforms sorts them and drops the repeats.
std::vector<std::string> installedPlatformPlugins(const std::string& pluginPath) {
    std::vector<std::string> names;
    if (!pluginPath.empty()) {
        addPluginsIn(QFile::decodeName(pluginPath.c_str()), names);
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        addPluginsIn(path + QLatin1String("/platforms"), names);
    }
    return names;
}

}  // namespace app
