// installedPlatformPlugins: the platform plugins Qt can load here.
#pragma once

#include <string>
#include <vector>

namespace app {

// The names (keys) of the platform plugins Qt finds where it looks for them: in `pluginPath`
// itself (-platformpluginpath, or else $QT_QPA_PLATFORM_PLUGIN_PATH; empty for none) and in the
// "platforms" folder of each of Qt's library paths ($QT_PLUGIN_PATH, Qt's own plugin folder, the
// program's folder). Each file's plugin data is read without loading it; files that are not
// platform plugins are passed over.
std::vector<std::string> installedPlatformPlugins(const std::string& pluginPath);

}  // namespace app
