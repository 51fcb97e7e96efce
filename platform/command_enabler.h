#pragma once
// Command enablers: before a menu shows, each of its items is offered to the command chain,
// whose enabler for the item's command may enable it and set its check mark.

class TCommandEnabler {
 public:
  enum { Unchecked = 0, Checked = 1 };

  explicit TCommandEnabler(unsigned id) : Id(id) {}
  virtual ~TCommandEnabler() = default;

  virtual void Enable(bool enable = true) = 0;
  virtual void SetCheck(int state) = 0;
  // The item is one of a group of choices, such as levels, of which one is chosen: it shows its
  // check mark as SetCheck does, and assistive tools read it as a radio item, checked when it is
  // the chosen one.
  virtual void SetRadioCheck(bool chosen) { SetCheck(chosen ? Checked : Unchecked); }

  const unsigned Id;
};
