/*
 * Holds a frame to one size and its permitted window states by watching its events and undoing a
 * change once Qt reports it. The filter returns false throughout, so the frame still handles those
 * events itself. Pinning the client is a separate step that needs the central widget and the fixed
 * size already set.
 */
#include "platform/qt/fixed_frame.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QObject>
#include <QResizeEvent>
#include <QWidget>

namespace {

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
        // Clearing the bits raises a nested state change, which finds nothing unwanted and ends
        // there.
        if (frame->windowState() & unwanted)
          frame->setWindowState(frame->windowState() & ~unwanted);
        break;
      }
      case QEvent::Resize: {
        // A window manager that resized the frame anyway is asked for the fixed size again, so
        // the frame never shows area that nothing paints.
        const QSize fixed = frame->minimumSize();
        // A frame without a fixed size has differing limits and is left alone.
        const bool isFixed = fixed == frame->maximumSize() && !fixed.isEmpty();
        if (isFixed && static_cast<QResizeEvent*>(event)->size() != fixed &&
            !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
          QMetaObject::invokeMethod(
              frame,
              [frame, fixed] {
                // Queued, so the resize runs outside the current resize event; the size is
                // compared again because it may have changed meanwhile.
                if (frame->size() != fixed) frame->resize(fixed);
              },
              Qt::QueuedConnection);
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  bool maximizable_;
  bool minimizable_;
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
