/*
 * Builds the main window's frame and works its outer size out from the board's side.
 */
#include "ui/sdi_dec_frame.h"

#include "platform/system_metrics.h"
#include "ui/board_geometry.h"
#include "ui/brisol_window.h"

TSDIDecFrame::TSDIDecFrame(TWindow* parent, const char* title, TWindow* client,
                           bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, client ? client : new TBrisolWindow(nullptr, "", nullptr),
                      trackMenuSelection, module) {
  Attr.W = 2 * GetSystemMetrics(SM_CXDLGFRAME) + kBoardSide;
  // With a border of 3 and a caption and menu of 20 each, 192 pixels of board give 238.
  Attr.H = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) +
           GetSystemMetrics(SM_CYMENU) + kBoardSide;
}

TSDIDecFrame::~TSDIDecFrame() = default;
