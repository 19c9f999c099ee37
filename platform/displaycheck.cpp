#include "displaycheck.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace displaycheck {
namespace {

const char* name = "";

[[noreturn]] void noDisplay() {
    std::fprintf(stderr,
                 "%s: braucht eine grafische Anzeige; bitte in einer Desktop-Sitzung starten "
                 "oder DISPLAY setzen (z. B. DISPLAY=:0 %s)\n",
                 name, name);
    std::_Exit(1);
}

// Until the application object stands, a fatal message can only mean that no platform
// could be opened; the warnings before it repeat the same story.
void startupHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        noDisplay();
    }
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

void requireDisplay(const char* programName) {
    name = programName;
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        noDisplay();
    }
    qInstallMessageHandler(startupHandler);
}

void applicationStarted() {
    qInstallMessageHandler(nullptr);
}

}  // namespace displaycheck
