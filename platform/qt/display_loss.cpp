#include "platform/qt/display_loss.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/terminal_text.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("The X11 connection broke"))) {
    const char* display = std::getenv("DISPLAY");
    const std::string line = "brisol: the connection to the display broke (DISPLAY=" +
                             QuotedForTerminal(display ? display : "", '"') + ")\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    return;
  }
  if (toolkitHandler) toolkitHandler(type, context, message);
}

}  // namespace

void SayWhenTheDisplayGoes() {
  static const bool installed = [] {
    toolkitHandler = qInstallMessageHandler(Handle);
    return true;
  }();
  (void)installed;
}
