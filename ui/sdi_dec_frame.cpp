#include "sdi_dec_frame.h"

#include "brisol_window.h"
#include "system_metrics.h"

namespace {

// The board: 8 cells of 24 pixels a side.
constexpr int kBoardSide = 8 * 24;

}  // namespace

TSDIDecFrame::TSDIDecFrame(TWindow* parent, const char* title, TWindow* client,
                           bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, client ? client : new TBrisolWindow(nullptr, "", nullptr),
                      trackMenuSelection, module) {
  Attr.W = 2 * GetSystemMetrics(SM_CXDLGFRAME) + kBoardSide;
  Attr.H = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) +
           GetSystemMetrics(SM_CYMENU) + kBoardSide;
}

TSDIDecFrame::~TSDIDecFrame() = default;
