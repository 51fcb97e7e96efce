/*
 * Works out from the rectangles of a dialog's texts which text labels which, and joins their
 * wording into one reading. The constructor settles the relations once in labels_, which runs
 * parallel to places_; LabelOf looks them up and LabelledBy searches them the other way. Callers
 * pass the wording anew each time, one string for each place and in the same order.
 */
#include "platform/windowing/dialog_texts.h"

#include "platform/core/ascii.h"

#include <algorithm>
#include <numeric>

std::string ShownText(std::string_view text, bool mnemonics) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A final "&" has nothing to mark and is kept; "Save && &go" becomes "Save & go".
    if (mnemonics && c == '&' && i + 1 < text.size()) c = text[++i];
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (c == ' ' && (shown.empty() || shown.back() == ' ')) continue;
    shown += c;
  }
  if (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

char MnemonicOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // A doubled "&" is skipped as a pair, so "A&&B&c" gives 'C' and not 'B'.
    if (text[i + 1] != '&') return AsciiUpper(text[i + 1]);
    ++i;
  }
  return 0;
}

namespace {

// The text directly to the left of places[index] on its line: of those that end at or before
// its left edge and span its middle, the one that ends furthest right.
int LabelAt(const std::vector<TRect>& places, std::size_t index) {
  const TRect& own = places[index];
  // A text from 10 to 18 has its middle at 14, so one from 12 to 20 is on its line; a bottom edge
  // of 14 is not enough.
  const int middle = (own.top + own.bottom) / 2;
  int label = -1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TRect& other = places[i];
    if (i == index || other.right > own.left || middle < other.top || middle >= other.bottom)
      continue;
    if (label < 0 || other.right > places[static_cast<std::size_t>(label)].right)
      label = static_cast<int>(i);
  }
  return label;
}

}  // namespace

TDialogTexts::TDialogTexts(std::vector<TRect> places) : places_(std::move(places)) {
  for (std::size_t i = 0; i < places_.size(); ++i) labels_.push_back(LabelAt(places_, i));
}

int TDialogTexts::LabelOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= labels_.size()) return -1;
  return labels_[static_cast<std::size_t>(index)];
}

int TDialogTexts::LabelledBy(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= labels_.size()) return -1;
  // Unlabelled texts hold -1 here, so without the range check above an index of -1 would match the
  // first of them.
  const auto found = std::find(labels_.begin(), labels_.end(), index);
  return found == labels_.end() ? -1 : static_cast<int>(found - labels_.begin());
}

std::string TDialogTexts::Reading(const std::vector<std::string>& shown) const {
  std::vector<std::size_t> order(places_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    const TRect& first = places_[a];
    const TRect& second = places_[b];
    return first.top != second.top ? first.top < second.top : first.left < second.left;
  });
  std::string reading;
  for (const std::size_t i : order) {
    if (labels_[i] >= 0) continue;  // read with its label
    // The texts of a line, each labelling the next, are read together.
    std::string line = shown[i];
    // Each text has at most one label and the chain starts at one with none, so it cannot run in a
    // circle.
    for (int next = LabelledBy(static_cast<int>(i)); next >= 0; next = LabelledBy(next))
      line += ' ' + shown[static_cast<std::size_t>(next)];
    // This has to come before back(), which needs a character.
    if (line.empty()) continue;
    if (line.back() != '.' && line.back() != '!' && line.back() != '?') line += '.';
    if (!reading.empty()) reading += ' ';
    reading += line;
  }
  return reading;
}

std::string TDialogTexts::Description(const std::vector<std::string>& shown) const {
  const bool labelled = std::any_of(labels_.begin(), labels_.end(), [](int l) { return l >= 0; });
  return labelled ? Reading(shown) : std::string();
}
