#pragma once
// A static text control of a dialog: the object takes over the template's control of its id
// when the dialog's window is created, and reads and writes that control's text.

#include "platform/window.h"

class TStatic : public TWindow {
 public:
  // The static control `resourceId` of the dialog `parent`, which owns the object.
  // `textLimit` would bound a transfer of its text, which the program never makes, so it goes
  // unused; `module` is unused too, since the control comes from the dialog's template.
  TStatic(TWindow* parent, int resourceId, unsigned textLimit = 0, TModule* module = nullptr);

  // Takes over the dialog's control; false when the parent is no dialog with a window or has
  // no control of this id.
  bool Create() override;

  int GetId() const { return id_; }

  // Copies the control's text into `buffer`, which holds `maxChars` chars: at most
  // maxChars - 1 bytes and a terminating zero. Returns the number of bytes copied; 0, with an
  // empty buffer, when the control does not exist.
  int GetWindowTextA(char* buffer, int maxChars) const;
  // Sets the control's text; does nothing when the control does not exist.
  void SetWindowTextA(const char* text);

 protected:
  // The dialog's control of this id.
  THandle CreateHandle(THandle parent) override;

 private:
  int id_;
};
