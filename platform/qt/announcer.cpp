#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/qt/accessibility.h"

namespace {

// An object of the announcer's that no widget stands for, shown in the announcer's window.
class Piece : public QAccessibleInterface {
 public:
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::State state() const override { return {}; }
};

// The object announcements come from: a notification, shown anew for each announcement, which
// screen readers read out. It has no name of its own; its one child, a label, carries the text:
// Orca takes a notification's braille line and its history entry from its labels (and leaves
// out a label whose text the notification's name already holds). It sits in a status bar of
// the window, so that Orca reads the text alone, without the word "notification" before it, as
// it does a status bar's notices; the window does not list the bar among its children.
class Announcer : public Piece {
 public:
  class Bar;
  class Text;

  void Say(QWidget* window, const QString& text) {
    window_ = window;
    text_ = text;
  }
  const QString& Said() const { return text_; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* WindowInterface() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
  }

  QAccessibleInterface* parent() const override { return Registered(bar_id_, &Announcer::NewBar); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? Registered(text_id_, &Announcer::NewText) : nullptr;
  }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == this->child(0) ? 0 : -1;
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }

 private:
  QAccessibleInterface* NewBar() const;
  QAccessibleInterface* NewText() const;
  // The piece kept under `id`, registered with the toolkit (which owns it) on first use.
  QAccessibleInterface* Registered(QAccessible::Id& id,
                                   QAccessibleInterface* (Announcer::*make)() const) const {
    if (!id || !QAccessible::accessibleInterface(id))
      id = QAccessible::registerAccessibleInterface((this->*make)());
    return QAccessible::accessibleInterface(id);
  }

  QPointer<QWidget> window_;
  QString text_;
  mutable QAccessible::Id bar_id_ = 0;
  mutable QAccessible::Id text_id_ = 0;
};

class Announcer::Bar : public Piece {
 public:
  explicit Bar(const Announcer& announcer) : announcer_(announcer) {}

  QWindow* window() const override { return announcer_.window(); }
  QAccessibleInterface* parent() const override { return announcer_.WindowInterface(); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? const_cast<Announcer*>(&announcer_) : nullptr;
  }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == &announcer_ ? 0 : -1;
  }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }

 private:
  const Announcer& announcer_;
};

class Announcer::Text : public LeafAccessible {
 public:
  explicit Text(const Announcer& announcer) : LeafAccessible(nullptr), announcer_(announcer) {}

  bool isValid() const override { return true; }
  QWindow* window() const override { return announcer_.window(); }
  QAccessibleInterface* parent() const override { return const_cast<Announcer*>(&announcer_); }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? announcer_.Said() : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override { return {}; }

 private:
  const Announcer& announcer_;
};

QAccessibleInterface* Announcer::NewBar() const {
  return new Bar(*this);
}

QAccessibleInterface* Announcer::NewText() const {
  return new Text(*this);
}

void AnnounceNow(QWidget& window, const QString& text) {
  if (!QAccessible::isActive()) return;
  // The toolkit's cache owns the announcer once it is registered.
  static QAccessible::Id id = 0;
  if (!id || !QAccessible::accessibleInterface(id))
    id = QAccessible::registerAccessibleInterface(new Announcer);
  auto* announcer = static_cast<Announcer*>(QAccessible::accessibleInterface(id));
  announcer->Say(&window, text);
  QAccessibleEvent named(announcer->child(0), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void AnnounceIn(QWidget& window, QWidget& element, const QString& text);

// The window that takes the program's input: a modal box or dialog while one is up, otherwise
// the element's own window.
QWidget& InputWindow(QWidget& element) {
  if (QWidget* modal = QApplication::activeModalWidget()) return *modal;
  return *element.window();
}

// Announces `text` from the message loop, in the window that takes the input then.
void AnnounceFromLoop(QWidget& element, const QString& text) {
  // Once the toolkit has stopped, nobody is listening.
  if (!qApp) return;
  QMetaObject::invokeMethod(
      qApp,
      [from = QPointer<QWidget>(&element), text] {
        if (from) AnnounceIn(InputWindow(*from), *from, text);
      },
      Qt::QueuedConnection);
}

// What is announced while the window that takes the input is not active (the program starting,
// a box that has just opened or closed) waits until it is, and its focus has been told: a
// screen reader that hears of a new focus stops what it was saying. A window that goes before
// it was active hands the text on to the window that takes the input after it.
class PendingAnnouncement : public QObject {
 public:
  PendingAnnouncement(QWidget& window, QWidget& element, const QString& text)
      : QObject(&window), element_(&element), text_(text) {
    window.installEventFilter(this);
  }
  ~PendingAnnouncement() override {
    if (!told_ && element_) AnnounceFromLoop(*element_, text_);
  }
  void Add(const QString& text) { text_ += u' ' + text; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      watched->removeEventFilter(this);
      // The focus is told from the message loop after the window's focus-in, which follows
      // this event; two turns of the loop put the announcement after it.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QMetaObject::invokeMethod(
                this, [this] { Tell(); }, Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // What is announced from now on goes out at once, or waits anew.
  void Tell() {
    told_ = true;
    if (auto* window = qobject_cast<QWidget*>(parent())) AnnounceNow(*window, text_);
    setParent(nullptr);
    deleteLater();
  }

  QPointer<QWidget> element_;
  QString text_;
  bool told_ = false;
};

void AnnounceIn(QWidget& window, QWidget& element, const QString& text) {
  PendingAnnouncement* pending = nullptr;
  for (QObject* child : window.children())
    if (auto* waiting = dynamic_cast<PendingAnnouncement*>(child)) pending = waiting;
  if (pending) {
    pending->Add(text);
  } else if (window.isActiveWindow()) {
    AnnounceNow(window, text);
  } else {
    new PendingAnnouncement(window, element, text);
  }
}

}  // namespace

void Announce(QWidget& element, const QString& text) {
  AnnounceFromLoop(element, text);
}
