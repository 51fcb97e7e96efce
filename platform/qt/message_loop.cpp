#include "platform/qt/message_loop.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <optional>
#include <vector>

namespace {

// The exit code of the last quit asked for, none while no quit was asked for.
std::optional<int> pendingQuit;
bool looping = false;
// The modal runs' loops, the innermost last, and the code that tells their end from a quit's.
std::vector<QEventLoop*> modalLoops;
constexpr int kModalEnd = 0x4D4F44;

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

bool RunModalLoop() {
  if (pendingQuit) return false;
  QEventLoop loop;
  modalLoops.push_back(&loop);
  const int code = loop.exec();
  modalLoops.pop_back();
  return code == kModalEnd && !pendingQuit;
}

void EndModalLoop() {
  if (!modalLoops.empty()) modalLoops.back()->exit(kModalEnd);
}
