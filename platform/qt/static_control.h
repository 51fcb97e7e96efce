#pragma once
// The widget behind a static control: a text (left, centred or right, word-wrapped from the top,
// with & marking a mnemonic unless the control says otherwise, always plain text, never markup),
// a picture drawn at its own size in the upper-left corner (an icon, or a message box's), or an
// etched line. What assistive tools read of it is the window layer's: an icon's name and which
// text labels which, by the order of the parent's controls.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/windowing/driver.h"

class StaticControl : public QWidget {
 public:
  StaticControl(QWidget* parent, const TControlAttr& attr);

  TControlKind Kind() const { return kind_; }
  TAlign Alignment() const { return align_; }
  bool HasMnemonics() const { return mnemonics_; }
  // The controls (by their place among the parent's) that label this one and that it labels.
  int Label() const { return label_; }
  int Labels() const { return labels_; }

  // The control's text as stored, & and all.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TControlKind kind_;
  TAlign align_;
  bool mnemonics_;
  int label_;
  int labels_;
  QString text_;
  QPixmap picture_;
};
