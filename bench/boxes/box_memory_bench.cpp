// The heap a result box leaves behind: a thousand "I Win!" boxes, each with its icon, shown by the
// window layer on the Qt driver, and, side by side, as many of the toolkit's own boxes
// (QMessageBox, which the driver showed before the window layer built boxes). Each box is
// answered with Return as soon as it is up. Run by hand, on the display the environment names
// (QT_QPA_PLATFORM=offscreen for none):
//   build/bench/boxes/box_memory_bench [boxes]
// It prints the bytes malloc holds after the boxes beyond what it held after a first few, in all
// and per box.
#include <malloc.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/message_box.h"
#include "platform/qt/toolkit.h"

namespace {

// The bytes malloc has handed out, from its heap and mapped on their own.
long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

// Presses Return on the next modal window as soon as it is up.
void AnswerNextBox() {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &release);
  });
  timer->start();
}

// What `count` boxes shown by `show` leave on the heap, after a first 20 that fill the caches.
long long Growth(const std::function<void()>& show, int count) {
  const auto run = [&show](int boxes) {
    for (int i = 0; i < boxes; ++i) {
      AnswerNextBox();
      show();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  };
  run(20);
  const long long before = HeapInUse();
  run(count);
  return HeapInUse() - before;
}

void Report(const char* what, long long grown, int count) {
  std::printf("%-34s %9lld bytes after %d boxes, %6.1f a box\n", what, grown, count,
              static_cast<double>(grown) / count);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (count <= 0) {
    std::fprintf(stderr, "usage: %s [boxes]\n", argv[0]);
    return 2;
  }
  const std::unique_ptr<QApplication> toolkit = MakeQApplication("box_memory_bench");
  const long long layer = Growth(
      [] { ShowMessageBox(nullptr, "I Win!", "Brisol", MB_OK | MB_ICONEXCLAMATION); }, count);
  const long long toolkits = Growth(
      [] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Brisol"), QStringLiteral("I Win!"),
                        QMessageBox::Ok);
        box.exec();
      },
      count);
  Report("the window layer's boxes on Qt", layer, count);
  Report("QMessageBox", toolkits, count);
  return 0;
}
