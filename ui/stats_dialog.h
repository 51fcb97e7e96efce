#pragma once
// The Statistics dialog: this run's results from the board window beside the totals in the
// profile file, and a Clear button that resets both after asking.

#include "platform/dialog.h"

class TStatsDialog : public TDialog {
 public:
  // The platform's dialog arguments, passed on unchanged. The board window is the parent
  // whose counters the dialog shows; with another parent the run's fields keep their "0".
  TStatsDialog(TWindow* parent, unsigned resId, TModule* module = nullptr);
  ~TStatsDialog() override;

  // Fills the six number fields.
  void SetupWindow() override;

  bool HandleCommand(unsigned id) override;

 private:
  static const TResponseTable<TStatsDialog> ResponseTable;

  // Clear: after a Yes, writes zeros to the file and the run's counters and shows what the
  // file then holds. The dialog stays open.
  void CmClear();
  // Shows the board window's counters, if the parent is the board window.
  void ShowSessionCounts();
  // Shows the totals as the file holds them now.
  void ShowTotals();
};
