// DisplayGuard: a Qt message handler that holds messages back and turns the platform's fatal
// failure into one line and an exit status.
#include "app/displayguard.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "app/platformplugins.h"
#include "app/startfailure.h"

namespace app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString file;
    QString function;
    QString category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
PlatformFacts platformFacts;
// Where Qt looks for platform plugins besides its library paths.
std::string platformPluginPath;

std::optional<std::string> nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be"))) {
        // The plugins are listed only now that Qt has failed: the program's own folder is among
        // Qt's library paths once the application object exists.
        const StartFailure failure =
            explainStartFailure(platformFacts, installedPlatformPlugins(platformPluginPath));
        std::fprintf(stderr, "%s\n", failure.line.c_str());
        std::fflush(stderr);
        std::_Exit(failure.exitStatus);
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    heldMessages.append({type, QString::fromUtf8(context.file), QString::fromUtf8(context.function),
                         QString::fromUtf8(context.category), context.line, text});
}

}  // namespace

DisplayGuard::DisplayGuard(const CommandLine& commandLine) {
    platformFacts = {};
    platformFacts.asked =
        commandLine.platform ? commandLine.platform : nonEmptyVariable("QT_QPA_PLATFORM");
    platformFacts.askedOnCommandLine = commandLine.platform.has_value();
    platformFacts.x11Display = commandLine.display && !commandLine.display->empty()
                                   ? commandLine.display
                                   : nonEmptyVariable("DISPLAY");
    platformFacts.waylandDisplay = nonEmptyVariable("WAYLAND_DISPLAY");
    platformFacts.waylandSession = nonEmptyVariable("XDG_SESSION_TYPE") == "wayland";
    platformPluginPath = commandLine.platformPluginPath.value_or(
        nonEmptyVariable("QT_QPA_PLATFORM_PLUGIN_PATH").value_or(""));
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QByteArray file = held.file.toUtf8();
        const QByteArray function = held.function.toUtf8();
        const QByteArray category = held.category.toUtf8();
        const QMessageLogContext context(file.constData(), held.line, function.constData(),
                                         category.constData());
        previousHandler(held.type, context, held.text);
    }
}

}  // namespace app
