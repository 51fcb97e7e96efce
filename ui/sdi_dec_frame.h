#pragma once
// The main frame: a decorated frame around the board window, sized so that its client area is
// exactly the board's 192 by 192 pixels under a one-line menu bar.

#include "platform/frame_window.h"

class TSDIDecFrame : public TDecoratedFrame {
 public:
  // With no `client`, the frame makes a board window and holds that.
  TSDIDecFrame(TWindow* parent, const char* title, TWindow* client, bool trackMenuSelection,
               TModule* module);
  ~TSDIDecFrame() override;
};
