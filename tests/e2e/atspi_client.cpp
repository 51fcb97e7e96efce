/*
 * Reads another program's accessible objects through AT-SPI's C library and records the events the
 * bus sends. The constructor registers one listener, whose callback appends to events_ when GLib's
 * default main context runs; WaitFor runs it between polls, so a test waits there rather than in a
 * plain sleep. The static functions use no state of the client: they query the object they are
 * given, and an object they return comes as an Accessible that owns one reference. The searches
 * walk the tree with the same small readers the tests call.
 */
#include "atspi_client.h"

#include <atspi/atspi.h>

#include <thread>

namespace {

// Copies a string the library allocated and frees it, so callers hold no GLib memory. Null becomes
// an empty string.
std::string Take(gchar* text) {
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// The interface getter hands out a reference, which is dropped at once; afterwards the pointer is
// only compared with null.
bool IsTable(AtspiAccessible* accessible) {
  AtspiTable* iface = atspi_accessible_get_table_iface(accessible);
  if (iface) g_object_unref(iface);
  return iface != nullptr;
}

// The event types recorded: where the focus goes, what is renamed, what is shown.
const char* const kEventTypes[] = {"focus:", "object:state-changed:focused",
                                   "object:property-change:accessible-name",
                                   "object:state-changed:showing"};

}  // namespace

void AccessibleUnref::operator()(AtspiAccessible* accessible) const {
  if (accessible) g_object_unref(accessible);
}

// Keeps the library's listener type out of the header, which declares no more of AT-SPI than
// AtspiAccessible.
struct AtspiClient::Listener {
  AtspiEventListener* listener = nullptr;
};

AtspiClient::AtspiClient() : listener_(std::make_unique<Listener>()) {
  atspi_init();
  // The C interface takes a plain function pointer, so the lambda captures nothing and gets the
  // address of events_ as its data. That address must stay valid while the listener is registered;
  // the class can't be copied or moved.
  listener_->listener = atspi_event_listener_new(
      [](AtspiEvent* event, void* data) {
        auto* events = static_cast<std::vector<BusEvent>*>(data);
        BusEvent recorded{event->type ? event->type : "", event->detail1, "", ""};
        if (event->source) {
          // Role and name are asked for now, since the source may be renamed or gone by the time a
          // test looks at the record.
          recorded.role = Role(event->source);
          recorded.name = Name(event->source);
        }
        events->push_back(recorded);
        // The callback owns the event it is given and must free it.
        g_boxed_free(atspi_event_get_type(), event);
      },
      &events_, nullptr);
  for (const char* type : kEventTypes)
    atspi_event_listener_register(listener_->listener, type, nullptr);
}

AtspiClient::~AtspiClient() {
  // Deregistering comes first, so that no callback writes to events_ once the members are
  // destroyed.
  for (const char* type : kEventTypes)
    atspi_event_listener_deregister(listener_->listener, type, nullptr);
  g_object_unref(listener_->listener);
}

// The condition is tested after the waiting events are delivered and before the clock is read, so
// it is tested at least once, even with a timeout of zero, and success during the last sleep still
// counts. The timeout doesn't interrupt `done` itself.
bool AtspiClient::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Without blocking, dispatches until nothing is ready.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    // A 5 s wait thus polls about 250 times at most.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Accessible AtspiClient::Application(pid_t pid, std::chrono::milliseconds timeout) {
  Accessible found;
  WaitFor(
      [&] {
        // The desktop's children are gone through anew at each poll, because the program may join
        // the bus well after it was started.
        Accessible desktop(atspi_get_desktop(0));
        for (int i = 0; desktop && i < ChildCount(desktop.get()) && !found; ++i) {
          Accessible application = Child(desktop.get(), i);
          // A child may vanish between the count and this call, hence the null test. Matching by
          // process id tells apart two programs of the same name.
          if (application && static_cast<pid_t>(atspi_accessible_get_process_id(application.get(),
                                                                                nullptr)) == pid)
            found = std::move(application);
        }
        return found != nullptr;
      },
      timeout);
  return found;
}

// The root is tested before the table check, so a table can itself be found although its cells are
// not entered. The name is fetched only for a matching role, which spares calls over the bus.
Accessible AtspiClient::Find(AtspiAccessible* root, const std::string& role,
                             const std::function<bool(const std::string&)>& name) {
  if (!root) return nullptr;
  // The caller keeps its own reference to `root`; the result needs another, as Accessible releases
  // one.
  if (Role(root) == role && name(Name(root))) return Accessible(g_object_ref(root));
  if (IsTable(root)) return nullptr;
  for (int i = 0; i < ChildCount(root); ++i) {
    Accessible child = Child(root, i);
    if (Accessible found = Find(child.get(), role, name)) return found;
  }
  return nullptr;
}

// Same walk and same stop at tables as Find, but it goes on after a match, so matches nested in
// one another are all returned, the outer before the inner.
std::vector<Accessible> AtspiClient::FindAll(AtspiAccessible* root, const std::string& role) {
  std::vector<Accessible> found;
  if (!root) return found;
  if (Role(root) == role) found.emplace_back(g_object_ref(root));
  if (IsTable(root)) return found;
  for (int i = 0; i < ChildCount(root); ++i) {
    Accessible child = Child(root, i);
    for (Accessible& below : FindAll(child.get(), role)) found.push_back(std::move(below));
  }
  return found;
}

// The null argument declines error details: a failed call that yields no string reads like an
// object without a name.
std::string AtspiClient::Name(AtspiAccessible* accessible) {
  return Take(atspi_accessible_get_name(accessible, nullptr));
}

std::string AtspiClient::Role(AtspiAccessible* accessible) {
  return Take(atspi_accessible_get_role_name(accessible, nullptr));
}

int AtspiClient::ChildCount(AtspiAccessible* accessible) {
  return atspi_accessible_get_child_count(accessible, nullptr);
}

Accessible AtspiClient::Child(AtspiAccessible* accessible, int index) {
  return Accessible(atspi_accessible_get_child_at_index(accessible, index, nullptr));
}

Accessible AtspiClient::Parent(AtspiAccessible* accessible) {
  return Accessible(atspi_accessible_get_parent(accessible, nullptr));
}

int AtspiClient::IndexInParent(AtspiAccessible* accessible) {
  return atspi_accessible_get_index_in_parent(accessible, nullptr);
}

std::string AtspiClient::KeyBinding(AtspiAccessible* accessible) {
  AtspiAction* iface = atspi_accessible_get_action_iface(accessible);
  if (!iface) return {};
  std::string binding = Take(atspi_action_get_key_binding(iface, 0, nullptr));
  g_object_unref(iface);
  return binding;
}

std::string AtspiClient::Description(AtspiAccessible* accessible) {
  return Take(atspi_accessible_get_description(accessible, nullptr));
}

// States arrive as enum values; each is turned into its GLib nick, the lower-case short name, and
// compared with `state`. ATSPI_STATE_CHECKED, for example, matches "checked".
bool AtspiClient::HasState(AtspiAccessible* accessible, const std::string& state) {
  AtspiStateSet* states = atspi_accessible_get_state_set(accessible);
  if (!states) return false;
  GArray* held = atspi_state_set_get_states(states);
  bool found = false;
  for (guint i = 0; held && i < held->len && !found; ++i) {
    GEnumClass* names = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    GEnumValue* value = g_enum_get_value(names, g_array_index(held, AtspiStateType, i));
    // A value the enum class doesn't know has no entry, so null is tested before the nick is read.
    found = value && state == value->value_nick;
    g_type_class_unref(names);
  }
  if (held) g_array_free(held, TRUE);
  g_object_unref(states);
  return found;
}

bool AtspiClient::IsFocused(AtspiAccessible* accessible) {
  AtspiStateSet* states = atspi_accessible_get_state_set(accessible);
  const bool focused = states && atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
  if (states) g_object_unref(states);
  return focused;
}

int AtspiClient::Rows(AtspiAccessible* table) {
  AtspiTable* iface = atspi_accessible_get_table_iface(table);
  if (!iface) return -1;
  const int rows = atspi_table_get_n_rows(iface, nullptr);
  g_object_unref(iface);
  return rows;
}

int AtspiClient::Columns(AtspiAccessible* table) {
  AtspiTable* iface = atspi_accessible_get_table_iface(table);
  if (!iface) return -1;
  const int columns = atspi_table_get_n_columns(iface, nullptr);
  g_object_unref(iface);
  return columns;
}

// Row and column count from 0, row first. The tests number cells down the columns, so cell 8 is
// asked for as row 8 % 8 = 0, column 8 / 8 = 1. Null when the object is no table.
Accessible AtspiClient::CellAt(AtspiAccessible* table, int row, int column) {
  AtspiTable* iface = atspi_accessible_get_table_iface(table);
  if (!iface) return nullptr;
  Accessible cell(atspi_table_get_accessible_at(iface, row, column, nullptr));
  g_object_unref(iface);
  return cell;
}

// Actions are run by index, so the name is looked up first. True means that the call itself
// reported success, not just that the name exists.
bool AtspiClient::DoAction(AtspiAccessible* accessible, const std::string& action) {
  AtspiAction* iface = atspi_accessible_get_action_iface(accessible);
  if (!iface) return false;
  bool done = false;
  const int count = atspi_action_get_n_actions(iface, nullptr);
  for (int i = 0; i < count && !done; ++i)
    if (Take(atspi_action_get_action_name(iface, i, nullptr)) == action)
      done = atspi_action_do_action(iface, i, nullptr);
  g_object_unref(iface);
  return done;
}

void AtspiClient::StartAction(AtspiAccessible* accessible, const std::string& action) {
  // The library's defaults: 800 ms a call, 15 s for the first calls to a program.
  atspi_set_timeout(200, 200);
  // The result is dropped: a call that ran out of time returns false though the action may be
  // under way. The timeout belongs to the library, not to this call, so it is set back afterwards
  // for the calls that follow.
  DoAction(accessible, action);
  atspi_set_timeout(800, 15000);
}
