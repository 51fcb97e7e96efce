#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QEvent>

#include "platform/qt/element.h"

namespace {

// The object announcements come from: a notification, shown anew for each announcement, which
// screen readers read out. It has no name of its own; its one child, a label, carries the text:
// Orca takes a notification's braille line and its history entry from its labels (and leaves
// out a label whose text the notification's name already holds).
class Announcer : public QAccessibleInterface {
 public:
  class Text;

  void Say(QWidget* window, const QString& text) {
    window_ = window;
    text_ = text;
  }
  const QString& Said() const { return text_; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
  }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == this->child(0) ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
  QString text_;
  // The label, registered with the toolkit on first use.
  mutable QAccessible::Id text_id_ = 0;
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

QAccessibleInterface* Announcer::child(int index) const {
  if (index != 0) return nullptr;
  if (!text_id_ || !QAccessible::accessibleInterface(text_id_))
    text_id_ = QAccessible::registerAccessibleInterface(new Text(*this));
  return QAccessible::accessibleInterface(text_id_);
}

void AnnounceNow(QWidget& window, const QString& text) {
  if (!QAccessible::isActive()) return;
  // The toolkit's cache owns the announcer once it is registered.
  static QAccessible::Id id = 0;
  if (!id || !QAccessible::accessibleInterface(id)) {
    id = QAccessible::registerAccessibleInterface(new Announcer);
  }
  auto* announcer = static_cast<Announcer*>(QAccessible::accessibleInterface(id));
  announcer->Say(&window, text);
  QAccessibleEvent named(announcer->child(0), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

// What is announced while its window is not the active one (the program starting, a box that
// has just closed) waits until the window is active again and its focus has been told:
// a screen reader that hears of a new focus stops what it was saying.
class PendingAnnouncement : public QObject {
 public:
  PendingAnnouncement(QWidget& window, const QString& text) : QObject(&window), text_(text) {
    window.installEventFilter(this);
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
    if (auto* window = qobject_cast<QWidget*>(parent())) AnnounceNow(*window, text_);
    setParent(nullptr);
    deleteLater();
  }

  QString text_;
};

void Announce(QWidget& element, const std::string& text) {
  QWidget& window = *element.window();
  const QString said = QString::fromStdString(text);
  PendingAnnouncement* pending = nullptr;
  for (QObject* child : window.children())
    if (auto* waiting = dynamic_cast<PendingAnnouncement*>(child)) pending = waiting;
  if (pending) {
    pending->Add(said);
  } else if (window.isActiveWindow()) {
    AnnounceNow(window, said);
  } else {
    new PendingAnnouncement(window, said);
  }
}

// The focus is on the grid's focus cell.
void TellFocus(QWidget& element) {
  ElementLink* link = LinkOf(&element);
  TAccessibleGrid* grid = link ? link->Grid() : nullptr;
  if (!grid || !element.hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent event(&element, QAccessible::Focus);
  event.setChild(grid->FocusIndex());
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void TellAccessibility(QWidget& element, TAccessibleEvent event, int index,
                       const std::string& text) {
  // An announcement made while the program starts may come before the toolkit has joined the
  // accessibility bus; it waits for the window to be active.
  if (event == TAccessibleEvent::Announcement) {
    Announce(element, text);
    return;
  }
  if (!QAccessible::isActive()) return;
  switch (event) {
    case TAccessibleEvent::Announcement:
      return;
    case TAccessibleEvent::CellChanged: {
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&element);
      QAccessibleInterface* cell = table ? table->child(index) : nullptr;
      if (!cell) return;
      QAccessibleEvent changed(cell, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
      return;
    }
    case TAccessibleEvent::FocusGained: {
      // Qt tells assistive tools of the element's own focus after its focus handler; the
      // cell's focus must come after it, or theirs wins.
      QPointer<QWidget> later(&element);
      QMetaObject::invokeMethod(
          &element,
          [later] {
            if (later) TellFocus(*later);
          },
          Qt::QueuedConnection);
      return;
    }
    case TAccessibleEvent::FocusMoved:
      TellFocus(element);
      return;
  }
}
