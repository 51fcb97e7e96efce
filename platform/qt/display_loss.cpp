/*
 * Swaps one toolkit warning, that of the broken X11 connection, for a line of the program's own on
 * stderr. Handle passes other messages to the handler it replaced, if there was one.
 */
#include "platform/qt/display_loss.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/core/terminal_text.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;
// The line's start: the command's name and a colon, or nothing.
std::string lineStart;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("The X11 connection broke"))) {
    const char* display = std::getenv("DISPLAY");
    const std::string line = lineStart + "the connection to the display broke (DISPLAY=" +
                             QuotedForTerminal(display ? display : "", '"') + ")\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    return;
  }
  if (toolkitHandler) toolkitHandler(type, context, message);
}

}  // namespace

void SayWhenTheDisplayGoes(const std::string& command) {
  lineStart = command.empty() ? "" : command + ": ";
  // Installed once, and later calls change only the line's start: a second installation would get
  // Handle back as the previous handler, and Handle would call itself without end.
  static const bool installed = [] {
    toolkitHandler = qInstallMessageHandler(Handle);
    return true;
  }();
  (void)installed;
}
