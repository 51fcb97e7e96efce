#pragma once
// The widget behind a static control of a dialog template: a text (left, centred or right,
// word-wrapped from the top, with & marking a mnemonic unless the control says otherwise), an
// icon drawn at its own size in the upper-left corner, or an etched line.

#include <QPixmap>
#include <QString>
#include <QWidget>

class StaticControl : public QWidget {
 public:
  enum class Kind { Text, Icon, EtchedFrame };

  // `alignment` is Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight; with `mnemonics` an &
  // underlines the next character and Alt with it moves the focus to the next control.
  StaticControl(QWidget* parent, Kind kind, Qt::Alignment alignment, bool mnemonics);

  Kind ControlKind() const { return kind_; }
  Qt::Alignment Alignment() const { return alignment_; }
  bool HasMnemonics() const { return mnemonics_; }

  // The control's text as stored, & and all.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);

  const QPixmap& Icon() const { return icon_; }
  void SetIcon(const QPixmap& icon);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Kind kind_;
  Qt::Alignment alignment_;
  bool mnemonics_;
  QString text_;
  QPixmap icon_;
  int shortcutId_ = 0;
};
