#pragma once
// How the texts of a dialog read to assistive tools, the same under every driver. A text reads
// as shown: a single "&" only marks the next character ("&&" is one "&"), and line breaks and
// runs of blanks are one space. A text with another text directly to its left on the same line
// belongs to that one, as a number beside "You won:" does: the one is labelled by the other.
// The dialog as a whole reads its texts top to bottom and left to right, each label with what
// it labels, and that with what it labels in turn: "This session. You won: 2. Drawn: 0. ...".

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// `text` as a person reads it; `mnemonics` when the control marks them with "&".
std::string ShownText(std::string_view text, bool mnemonics);
// The letter or digit `text` marks with "&" (a mnemonic), upper case; 0 for none.
char MnemonicOf(std::string_view text);

// The text controls of one dialog, by their places in the dialog, and which labels which.
class TDialogTexts {
 public:
  explicit TDialogTexts(std::vector<TRect> places);

  // The index of the label of text `index`, or -1 (also for an index that is no text's).
  int LabelOf(int index) const;
  // The index of the first text that text `index` labels, or -1 (also for an index that is no
  // text's).
  int LabelledBy(int index) const;

  // The dialog's reading, from each text as shown now (in the order of the places).
  std::string Reading(const std::vector<std::string>& shown) const;
  // What describes the dialog to a screen reader: its reading when a text labels another (a
  // number read alone would not say whose it is), else nothing, as its texts read well alone
  // and a reader that read them and the description would say each twice.
  std::string Description(const std::vector<std::string>& shown) const;

 private:
  std::vector<TRect> places_;
  std::vector<int> labels_;
};
