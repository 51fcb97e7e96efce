/*
 * Copies the title to the icon text once, then again on each title change seen by an event filter.
 */
#include "platform/qt/icon_name.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class IconNameKeeper : public QObject {
 public:
  explicit IconNameKeeper(QWidget& window) : QObject(&window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) {
      auto* window = static_cast<QWidget*>(watched);
      window->setWindowIconText(window->windowTitle());
    }
    // False lets the window still handle the event itself.
    return false;
  }
};

}  // namespace

void KeepIconNameAsTitle(QWidget& window) {
  // The window is the filter's parent and deletes it.
  window.installEventFilter(new IconNameKeeper(window));
  window.setWindowIconText(window.windowTitle());
}
