#pragma once
// A client of the accessibility bus, as a screen reader is one: it finds a program's objects
// by role and name, reads tables and states, presses actions, and records the events the bus
// carries. Built on AT-SPI's own C library.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using AtspiAccessible = struct _AtspiAccessible;

struct AccessibleUnref {
  void operator()(AtspiAccessible* accessible) const;
};
using Accessible = std::unique_ptr<AtspiAccessible, AccessibleUnref>;

// One event as it arrived: its type ("object:state-changed:focused", "focus:", ...), the first
// detail, and the role and name its source had then.
struct BusEvent {
  std::string type;
  int detail = 0;
  std::string role;
  std::string name;
};

class AtspiClient {
 public:
  // Connects to the accessibility bus of the session in DBUS_SESSION_BUS_ADDRESS (once for the
  // process) and listens to focus, name and showing events from now on.
  AtspiClient();
  ~AtspiClient();
  AtspiClient(const AtspiClient&) = delete;
  AtspiClient& operator=(const AtspiClient&) = delete;

  // Lets the events that have arrived reach Events(), polling `done` until it is true or
  // `timeout` has passed; true if it became true.
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  const std::vector<BusEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  // The application object of process `pid`, once it is on the bus.
  Accessible Application(pid_t pid, std::chrono::milliseconds timeout);

  // The first object below `root` (depth first, `root` included) with `role` (AT-SPI's role
  // name, such as "table" or "label") whose name satisfies `name`. A table's cells are not
  // searched: a board has 64 of them.
  static Accessible Find(AtspiAccessible* root, const std::string& role,
                         const std::function<bool(const std::string&)>& name);
  // Every object below `root` with `role`, depth first.
  static std::vector<Accessible> FindAll(AtspiAccessible* root, const std::string& role);

  static std::string Name(AtspiAccessible* accessible);
  static std::string Role(AtspiAccessible* accessible);
  static int ChildCount(AtspiAccessible* accessible);
  static Accessible Child(AtspiAccessible* accessible, int index);
  static Accessible Parent(AtspiAccessible* accessible);
  static int IndexInParent(AtspiAccessible* accessible);
  // The key binding of the object's first action ("n;<Alt>g:n;"), empty for none.
  static std::string KeyBinding(AtspiAccessible* accessible);
  static std::string Description(AtspiAccessible* accessible);
  static bool IsFocused(AtspiAccessible* accessible);
  // Whether the object's states hold `state`, by AT-SPI's name for it ("checked", ...).
  static bool HasState(AtspiAccessible* accessible, const std::string& state);
  // Rows and columns of a table, -1 when it is none.
  static int Rows(AtspiAccessible* table);
  static int Columns(AtspiAccessible* table);
  static Accessible CellAt(AtspiAccessible* table, int row, int column);
  // Runs the action named `action`; false when the object has none of that name.
  static bool DoAction(AtspiAccessible* accessible, const std::string& action);
  // Starts the action named `action` and waits a moment at most for its answer: an action that
  // opens a modal dialog answers only once the dialog has closed.
  static void StartAction(AtspiAccessible* accessible, const std::string& action);

 private:
  std::vector<BusEvent> events_;
  struct Listener;
  std::unique_ptr<Listener> listener_;
};
