// DisplayGuard: a Qt message handler that holds messages back and turns the platform's fatal
// failure into one line and exit status 1.
#include "app/displayguard.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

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
std::string displayProblem;

// The value of a Qt option given as "-name value" or "--name value", or nothing.
const char* optionValue(std::span<const char* const> arguments, std::string_view name) {
    const char* value = nullptr;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        if (argument == name) {
            value = arguments[i + 1];
        }
    }
    return value;
}

const char* nonEmpty(const char* text) {
    return text != nullptr && *text != '\0' ? text : nullptr;
}

// The line printed when no display can be reached, naming the displays Qt tried: the X11 one
// (-display or $DISPLAY) and the Wayland one ($WAYLAND_DISPLAY), or only the one of the platform
// asked for by -platform or $QT_QPA_PLATFORM.
std::string noDisplayLine(std::span<const char* const> arguments) {
    const char* platform = optionValue(arguments, "platform");
    if (platform == nullptr) {
        platform = std::getenv("QT_QPA_PLATFORM");
    }
    const std::string_view asked = platform != nullptr ? platform : "";
    const bool x11 = asked.empty() || asked.starts_with("xcb");
    const bool wayland = asked.empty() || asked.starts_with("wayland");

    const char* x11Display = optionValue(arguments, "display");
    if (x11Display == nullptr) {
        x11Display = nonEmpty(std::getenv("DISPLAY"));
    }
    const char* waylandDisplay = nonEmpty(std::getenv("WAYLAND_DISPLAY"));
    if (wayland && !x11) {
        waylandDisplay = waylandDisplay != nullptr ? waylandDisplay : "wayland-0";
    }
    std::string tried;
    if (x11 && x11Display != nullptr) {
        tried = std::string("the display \"") + x11Display + "\"";
    }
    if (wayland && waylandDisplay != nullptr) {
        tried += (tried.empty() ? "" : " nor ") + std::string("the Wayland display \"") +
                 waylandDisplay + "\"";
    }
    const std::string problem =
        tried.empty() ? "no display to connect to (DISPLAY and WAYLAND_DISPLAY are not set)"
                      : "cannot connect to " + tried;
    return "vantry: " + problem +
           "; Vantry needs a desktop session (X11 or Wayland) to show its window";
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be"))) {
        std::fprintf(stderr, "%s\n", displayProblem.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    heldMessages.append({type, QString::fromUtf8(context.file), QString::fromUtf8(context.function),
                         QString::fromUtf8(context.category), context.line, text});
}

}  // namespace

DisplayGuard::DisplayGuard(std::span<const char* const> arguments) {
    displayProblem = noDisplayLine(arguments);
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
