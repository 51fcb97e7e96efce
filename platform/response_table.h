#pragma once
// Response tables: each class that handles commands keeps a table of command ids, each with a
// member handler and, where it has one, a command enabler. A class searches its own table
// before its base's; a command nobody handles does nothing.
//
// A class with a table overrides HandleCommand and HandleCommandEnable like this:
//   bool TMine::HandleCommand(unsigned id) {
//     return ResponseTable.Command(*this, id) || TBase::HandleCommand(id);
//   }

#include <initializer_list>
#include <vector>

#include "platform/command_enabler.h"

// Whatever commands reach: windows and the application object.
class TEventHandler {
 public:
  virtual ~TEventHandler() = default;

  // Runs this object's handler of command `id`; false when it has none.
  virtual bool HandleCommand(unsigned id);
  // Runs this object's enabler of `ce.Id`; false when it has neither enabler nor handler. A
  // command with a handler and no enabler is always enabled.
  virtual bool HandleCommandEnable(TCommandEnabler& ce);
};

template <class T>
class TResponseTable {
 public:
  struct Entry {
    unsigned id;
    void (T::*command)() = nullptr;
    void (T::*enabler)(TCommandEnabler&) = nullptr;
  };

  TResponseTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  bool Command(T& target, unsigned id) const {
    for (const Entry& entry : entries_) {
      if (entry.id == id && entry.command) {
        (target.*entry.command)();
        return true;
      }
    }
    return false;
  }

  bool CommandEnable(T& target, TCommandEnabler& ce) const {
    for (const Entry& entry : entries_) {
      if (entry.id != ce.Id) continue;
      if (entry.enabler) {
        (target.*entry.enabler)(ce);
      } else {
        ce.Enable(true);
      }
      return true;
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};
