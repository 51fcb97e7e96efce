#include "platform/qt/message_loop.h"

#include <QApplication>
#include <QMetaObject>
#include <optional>

namespace {

// The exit code of the last quit asked for, none while no quit was asked for.
std::optional<int> pendingQuit;
bool looping = false;

}  // namespace

void PostQuit(int exitCode) {
  pendingQuit = exitCode;
  if (looping) QCoreApplication::exit(exitCode);
}

void DiscardPendingQuit() {
  pendingQuit.reset();
}

int RunMessageLoop() {
  // Qt forgets a quit asked for before its loop runs, so such a quit waits in the queue and
  // ends the loop as soon as it starts.
  if (pendingQuit) {
    const int code = *pendingQuit;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
  }
  looping = true;
  const int result = QApplication::exec();
  looping = false;
  pendingQuit.reset();
  return result;
}
