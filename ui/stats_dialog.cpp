/*
 * Fills the dialog from two sources, the parent's session counters and the stored totals, and
 * clears both on request. SetupWindow and CmClear end with the same two Show methods, so the
 * fields follow the data after either.
 */
#include "ui/stats_dialog.h"

#include <string>

#include "platform/application.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "ui/brisol_window.h"
#include "ui/results_store.h"

const TResponseTable<TStatsDialog> TStatsDialog::ResponseTable = {
    {IDC_CLEAR, &TStatsDialog::CmClear},
};

TStatsDialog::TStatsDialog(TWindow* parent, unsigned resId, TModule* module)
    : TDialog(parent, resId, module) {}

TStatsDialog::~TStatsDialog() {
  Destroy(IDCANCEL);
}

bool TStatsDialog::HandleCommand(unsigned id) {
  // The base class sees only the commands the table does not take.
  return ResponseTable.Command(*this, id) || TDialog::HandleCommand(id);
}

void TStatsDialog::SetupWindow() {
  TDialog::SetupWindow();
  ShowSessionCounts();
  ShowTotals();
}

void TStatsDialog::CmClear() {
  const std::string question = GetApplication()->LoadString(IDS_CONFIRMCLEAR);
  if (GetApplication()->MessageBox(this, question.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) ==
      IDNO) {
    return;
  }
  ClearResults();
  // With another parent only the stored totals are cleared.
  if (auto* board = dynamic_cast<TBrisolWindow*>(GetParent())) {
    board->SessionYouWon = 0;
    board->SessionDrawn = 0;
    board->SessionIWon = 0;
  }
  ShowSessionCounts();
  // Read back, so a write that failed shows as the number the file still holds.
  ShowTotals();
}

void TStatsDialog::ShowSessionCounts() {
  const auto* board = dynamic_cast<const TBrisolWindow*>(GetParent());
  if (!board) return;
  SetDlgItemInt(IDC_SESSIONYOUWON, board->SessionYouWon, true);
  SetDlgItemInt(IDC_SESSIONDRAWN, board->SessionDrawn, true);
  SetDlgItemInt(IDC_SESSIONIWON, board->SessionIWon, true);
}

void TStatsDialog::ShowTotals() {
  // ReadResult counts changes still waiting to be written, so after a clearing that could not
  // reach the file these fields show 0.
  SetDlgItemInt(IDC_TOTALYOUWON, ReadResult(kYouWon), true);
  SetDlgItemInt(IDC_TOTALDRAWN, ReadResult(kDrawn), true);
  SetDlgItemInt(IDC_TOTALIWON, ReadResult(kIWon), true);
}
