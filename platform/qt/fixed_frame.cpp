#include "platform/qt/fixed_frame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QObject>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A window manager carrying out a fullscreen or maximize request gives the window the screen's
// size a moment before it says that the state has changed; a size it gives is answered after
// this long, once any state that came with it is known.
constexpr int kSizeSettlesMs = 250;
// How long a window manager takes to leave a state it was refused, and to give the window its
// own size and place back as it does.
constexpr int kLeavingStateMs = 500;

class FixedFrameKeeper : public QObject {
 public:
  FixedFrameKeeper(QWidget& frame, bool maximizable, bool minimizable)
      : QObject(&frame), maximizable_(maximizable), minimizable_(minimizable) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* frame = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::WindowStateChange: {
        Qt::WindowStates unwanted = Qt::WindowFullScreen;
        if (!maximizable_) unwanted |= Qt::WindowMaximized;
        if (!minimizable_) unwanted |= Qt::WindowMinimized;
        if (frame->windowState() & unwanted) {
          frame->setWindowState(frame->windowState() & ~unwanted);
          sinceRefused_.start();
        }
        break;
      }
      case QEvent::Resize: {
        // A window manager that resized the frame anyway is asked for the fixed size again, so
        // the frame never shows area that nothing paints.
        const QSize fixed = frame->minimumSize();
        const bool isFixed = fixed == frame->maximumSize() && !fixed.isEmpty();
        if (isFixed && static_cast<QResizeEvent*>(event)->size() != fixed &&
            !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
          QTimer::singleShot(kSizeSettlesMs, frame,
                             [this, frame, fixed] { Resize(*frame, fixed); });
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  void Resize(QWidget& frame, QSize fixed) {
    if (frame.size() == fixed ||
        (frame.windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
      return;
    // The size came with a state that was refused: the window manager gives the window its
    // size and place back as it leaves that state, unless it is asked for a size meanwhile,
    // which it then keeps with the place the state gave (IceWM leaves a box in the screen's
    // corner, and the frame there without its caption). Only a window manager that gives
    // neither back is asked, once it has had time.
    if (sinceRefused_.isValid() && sinceRefused_.elapsed() < kLeavingStateMs) {
      QTimer::singleShot(kLeavingStateMs, &frame, [frame = &frame, fixed] {
        if (frame->size() != fixed) frame->resize(fixed);
      });
      return;
    }
    frame.resize(fixed);
  }

  bool maximizable_;
  bool minimizable_;
  QElapsedTimer sinceRefused_;
};

}  // namespace

void KeepFrameFixed(QWidget& frame, bool maximizable, bool minimizable) {
  frame.installEventFilter(new FixedFrameKeeper(frame, maximizable, minimizable));
}

void KeepClientAtItsSize(QMainWindow& frame) {
  QWidget* client = frame.centralWidget();
  if (!client || frame.minimumSize() != frame.maximumSize()) return;
  // Lays out the client now, otherwise a stale size would be pinned.
  frame.layout()->activate();
  client->setFixedSize(client->size());
}
