#include "platform/qt/window_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

// The cursor the toolkit itself would give `topLevel`'s native window for the pointer where it
// is now: that of the widget under it that has a cursor of its own, or the window's.
QCursor CursorUnderPointer(QWidget& topLevel) {
  QWidget* widget = QApplication::widgetAt(QCursor::pos());
  if (!widget || widget->window() != &topLevel) return topLevel.cursor();
  while (widget != &topLevel && !widget->testAttribute(Qt::WA_SetCursor))
    widget = widget->parentWidget();
  return widget->cursor();
}

// Puts the arrow on a top-level window while a modal window blocks it, since the toolkit leaves
// whatever cursor it had (the watch of a computation that opened a box).
class BlockedCursorKeeper : public QObject {
 public:
  explicit BlockedCursorKeeper(QWidget& topLevel) : QObject(&topLevel) {}

  bool Blocked() const { return blocked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowBlocked && event->type() != QEvent::WindowUnblocked)
      return false;
    blocked_ = event->type() == QEvent::WindowBlocked;
    auto* topLevel = static_cast<QWidget*>(watched);
    if (QWindow* native = topLevel->windowHandle())
      native->setCursor(blocked_ ? QCursor(Qt::ArrowCursor) : CursorUnderPointer(*topLevel));
    return false;
  }

 private:
  bool blocked_ = false;
};

}  // namespace

void SetClientCursor(QWidget& client, Qt::CursorShape shape) {
  QWidget& topLevel = *client.window();
  // The keeper has no meta-object of its own, so it is told from the window's other children by
  // its C++ type.
  BlockedCursorKeeper* keeper = nullptr;
  for (QObject* child : topLevel.children())
    if (auto* found = dynamic_cast<BlockedCursorKeeper*>(child)) keeper = found;
  if (!keeper) {
    keeper = new BlockedCursorKeeper(topLevel);
    topLevel.installEventFilter(keeper);
  }
  client.setCursor(shape);
  // The toolkit shows a new cursor at once, also over a blocked window; that keeps the arrow.
  if (keeper->Blocked() && topLevel.windowHandle())
    topLevel.windowHandle()->setCursor(Qt::ArrowCursor);
}
