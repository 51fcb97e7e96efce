#include "board_fixture.h"

#include <stdlib.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/module.h"
#include "platform/winres/dib.h"
#include "res/resource.h"

int BoxScript::Answer(const MessageBoxCall& call) {
  boxes.push_back(call);
  if (onBox) onBox(call);
  if ((call.type & 0x0Fu) != MB_YESNO) return IDOK;
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << call.text;
    return IDNO;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

namespace {

Chooser& CurrentChooser() {
  static Chooser chooser;
  return chooser;
}

int ScriptedChooser(char piece, char* board, int pieceCount, int depthLimit) {
  return CurrentChooser()(piece, board, pieceCount, depthLimit);
}

}  // namespace

void UseChooser(Chooser chooser) {
  CurrentChooser() = std::move(chooser);
  ComputerMoveChooser = ScriptedChooser;
}

void ScriptedBoxTest::SetUp() {
  ConfigDirTest::SetUp();
  SetMessageBoxAnswerer([this](const MessageBoxCall& call) { return script_.Answer(call); });
}

void ScriptedBoxTest::TearDown() {
  SetMessageBoxAnswerer({});
  ConfigDirTest::TearDown();
}

void BoardTest::StartWindow() {
  app_ = std::make_unique<TApplication>("Brisol");
  board_ = new RecordingBoard;
  frame_ = new TFrameWindow(nullptr, "Brisol", board_);
  frame_->Attr.W = 192;
  frame_->Attr.H = 192;
  app_->SetMainWindow(frame_);
  ASSERT_TRUE(frame_->Create());
  frame_->Show(SW_SHOWNORMAL);
  QApplication::processEvents();
  ASSERT_EQ(BoardWidget()->size(), QSize(192, 192));
  started_ = true;
}

void BoardTest::TearDown() {
  app_.reset();
  ComputerMoveChooser = ChooseMove;
  CurrentChooser() = nullptr;
  ScriptedBoxTest::TearDown();
}

void BoardTest::SetPosition(const Board& cells) {
  Cells() = cells;
  Access::PieceCount(*board_) = CountPieces(cells);
  Access::GameOver(*board_) = false;
  board_->Invalidate(false);
  QApplication::processEvents();
}

namespace {

QMouseEvent* NewPress(QWidget* widget, QPoint point) {
  return new QMouseEvent(QEvent::MouseButtonPress, QPointF(point),
                         widget->mapToGlobal(QPointF(point)), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
}

}  // namespace

void BoardTest::Click(QPoint point) const {
  QWidget* widget = BoardWidget();
  std::unique_ptr<QMouseEvent> press(NewPress(widget, point));
  QCoreApplication::sendEvent(widget, press.get());
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point),
                      widget->mapToGlobal(QPointF(point)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

void BoardTest::ClickCell(int cell) const {
  Click(CellCentre(cell));
}

void BoardTest::PostClickCell(int cell) const {
  QCoreApplication::postEvent(BoardWidget(), NewPress(BoardWidget(), CellCentre(cell)));
}

namespace {

class CheckRecorder : public TCommandEnabler {
 public:
  explicit CheckRecorder(unsigned id) : TCommandEnabler(id) {}
  void Enable(bool) override {}
  void SetCheck(int state) override { check = state; }
  int check = -1;
};

}  // namespace

std::vector<int> BoardTest::LevelChecks() const {
  std::vector<int> checks;
  for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT}) {
    CheckRecorder recorder(id);
    EXPECT_TRUE(frame_->RouteCommandEnable(recorder));
    checks.push_back(recorder.check);
  }
  return checks;
}

QPoint CellCentre(int cell) {
  return QPoint(cell / 8 * 24 + 12, cell % 8 * 24 + 12);
}

Board BoardFromRows(const std::string& text) {
  Board cells;
  cells.fill(' ');
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const char c = text.at(static_cast<std::size_t>(row * 8 + column));
      cells[static_cast<std::size_t>(column * 8 + row)] = c == '.' ? ' ' : c;
    }
  }
  return cells;
}

int CountPieces(const Board& cells) {
  int count = 0;
  for (char c : cells) count += c != ' ';
  return count;
}

QImage ExpectedPicture(char piece) {
  const std::uint16_t id = piece == 'B' ? IDB_PERSON : piece == 'W' ? IDB_COMPUTER : IDB_EMPTY;
  static const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  const std::optional<ResourceBytes> bytes = module.FindResource(RT_BITMAP, id);
  EXPECT_TRUE(bytes.has_value());
  const std::optional<DibImage> dib = DecodeDib(bytes.value_or(ResourceBytes()));
  EXPECT_TRUE(dib.has_value());
  if (!dib) return QImage();
  QImage picture(dib->width, dib->height, QImage::Format_RGB32);
  for (int y = 0; y < dib->height; ++y) {
    for (int x = 0; x < dib->width; ++x) {
      const DibColour c = dib->palette.at(dib->Pixel(x, y));
      QColor colour(c.red, c.green, c.blue);
      if (c == DibColour{192, 192, 192}) colour = kDesktopFace;
      if (c == DibColour{0, 0, 0}) colour = kDesktopText;
      if (c == DibColour{128, 128, 128}) colour = kDesktopShadow;
      if (c == DibColour{255, 255, 255}) colour = kDesktopHighlight;
      if (c == DibColour{255, 0, 255}) colour = kDesktopFrame;
      picture.setPixelColor(x, y, colour);
    }
  }
  return picture;
}

QImage CellOf(const QImage& image, int cell) {
  return image.copy(cell / 8 * 24, cell % 8 * 24, 24, 24).convertToFormat(QImage::Format_RGB32);
}

QImage BoardTest::BoardOnScreen() const {
  QCoreApplication::processEvents();
  QWidget* frame = BoardWidget()->window();
  const QPoint at = BoardWidget()->mapTo(frame, QPoint(0, 0));
  return frame->screen()
      ->grabWindow(frame->winId(), at.x(), at.y(), 192, 192)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}
