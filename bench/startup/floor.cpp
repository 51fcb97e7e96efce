// The toolkit's floor for the start-up benchmark: a bare Qt program with Brisol's two menus and
// one 192x192 painted widget, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Board : public QWidget {
 public:
  Board() { setFixedSize(192, 192); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::lightGray); }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle(QStringLiteral("Floor"));
  QMenu* game = frame.menuBar()->addMenu(QStringLiteral("&Game"));
  game->addAction(QStringLiteral("&New"));
  game->addSeparator();
  game->addAction(QStringLiteral("&Beginner"));
  game->addAction(QStringLiteral("&Intermediate"));
  game->addAction(QStringLiteral("&Expert"));
  game->addSeparator();
  game->addAction(QStringLiteral("&Statistics..."));
  game->addSeparator();
  game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  QMenu* help = frame.menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&How To Play"));
  help->addSeparator();
  help->addAction(QStringLiteral("&About..."));
  frame.setCentralWidget(new Board);
  frame.show();
  return app.exec();
}
