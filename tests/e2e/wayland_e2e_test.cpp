// The real brisol executable in a Wayland session: weston with Xwayland, nested in a private
// Xvfb (its x11 backend), whose keyboard is the session's: keys typed on that Xvfb reach the
// window weston has given the keyboard. Qt 6.4 cannot hold a window to its style on Wayland, so
// the program runs through Xwayland whenever an X display is there; natively (asked for, or
// without X) it draws no title bars of its own, so no maximize button can make the compositor
// drop it. The program is read, and where no key is the point driven, through its
// accessibility objects, as a screen reader does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "accessibility_bus.h"
#include "atspi_client.h"
#include "board_words.h"
#include "game_fixture.h"
#include "window_manager.h"
#include "x_server.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The end of a program's error output, where a failed run says why.
std::string Tail(const std::string& text) {
  return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

// A weston with Xwayland on the X server that DISPLAY names, in a runtime directory of its own.
class Weston {
 public:
  Weston() {
    std::string dir = "/tmp/brisol-weston-XXXXXX";
    if (!mkdtemp(dir.data())) return;
    dir_ = dir;
    chmod(dir.c_str(), 0700);
    socket_ = "brisol-" + std::to_string(getpid());
    weston_ = std::make_unique<ChildProcess>(
        "/bin/sh", std::vector<std::string>{"XDG_RUNTIME_DIR=" + dir_.string()},
        std::vector<std::string>{
            "-c",
            "exec weston --backend=x11-backend.so --use-pixman --no-config --xwayland "
            "--width=640 --height=480 --socket=" +
                socket_ + " >" + (dir_ / "log").string() + " 2>&1"});
    // Weston names the X display it opens for Xwayland in its log.
    const std::regex listening("xserver listening on display (:[0-9]+)");
    PollUntil(
        [&] {
          std::smatch found;
          const std::string log = ReadText(dir_ / "log");
          if (std::regex_search(log, found, listening)) display_ = found[1];
          return !display_.empty() && std::filesystem::exists(dir_ / socket_);
        },
        10s);
  }
  ~Weston() {
    weston_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  bool Running() const { return !display_.empty(); }
  std::string Log() const { return ReadText(dir_ / "log"); }
  // The session's environment, as a Wayland desktop gives it to the programs it starts.
  std::vector<std::string> Session() const {
    return {"XDG_RUNTIME_DIR=" + dir_.string(), "WAYLAND_DISPLAY=" + socket_,
            "XDG_SESSION_TYPE=wayland", "DISPLAY=" + display_};
  }
  const std::string& XDisplay() const { return display_; }

 private:
  std::filesystem::path dir_;
  std::string socket_;
  std::string display_;
  std::unique_ptr<ChildProcess> weston_;
};

class WaylandSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    outside_ = new XServer;
    if (!outside_->Running()) return;
    outsideDisplay_ = outside_->Display();
    weston_ = new Weston;
    if (!weston_->Running()) return;
    // The test's own X clients (xdotool, xprop) and the accessibility bus use Xwayland.
    setenv("DISPLAY", weston_->XDisplay().c_str(), 1);
    bus_ = new AccessibilityBus;
    if (bus_->Running()) client_ = new AtspiClient;
  }
  static void TearDownTestSuite() {
    delete client_;
    delete bus_;
    delete weston_;
    delete outside_;
    client_ = nullptr, bus_ = nullptr, weston_ = nullptr, outside_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(outside_->Running()) << "Xvfb did not start";
    ASSERT_TRUE(weston_ && weston_->Running()) << "weston did not start";
    ASSERT_TRUE(client_) << "no accessibility bus";
    std::string dir = "/tmp/brisol-wayland-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    config_ = dir;
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(config_);
  }

  void Start(std::vector<std::string> environment) {
    environment.push_back("XDG_CONFIG_HOME=" + config_.string());
    environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    // Whatever platform the test itself runs on, the program chooses its own.
    unsetenv("QT_QPA_PLATFORM");
    game_ = std::make_unique<ChildProcess>(
        "/bin/sh", environment,
        std::vector<std::string>{"-c",
                                 "exec " + Executable() + " 2>" + (config_ / "err").string()});
  }

  // The program's object of `role` named `name`, once it is on the bus.
  Accessible Find(const std::string& role, const std::string& name) {
    Accessible found;
    client_->WaitFor(
        [&] {
          if (!application_) application_ = client_->Application(game_->Pid(), 100ms);
          if (application_)
            found = AtspiClient::Find(application_.get(), role,
                                      [&](const std::string& n) { return n == name; });
          return found != nullptr;
        },
        10s);
    return found;
  }

  // Presses the menu item `item`, if there is one. An item that opens a box or a dialog
  // answers only once it has closed, so the press is not waited for.
  bool Choose(const std::string& item) {
    const Accessible found = Find("menu item", item);
    if (found) AtspiClient::StartAction(found.get(), "Press");
    return found != nullptr;
  }

  // Types `keys` (xdotool's names) on the session's keyboard. The X server outside has no
  // window manager, so its keys go to the window under the pointer, which rests in a corner of
  // weston's window, away from the program's; weston hands them to the window it has given the
  // keyboard.
  void Type(const std::string& keys) {
    ASSERT_TRUE(
        RunCommand("DISPLAY=" + outsideDisplay_ + " xdotool mousemove 639 479 key " + keys));
  }

  // The board as the program's cells name themselves; '?' for a cell that cannot be read.
  std::string Board() {
    std::string board(64, '?');
    if (!board_) board_ = Find("layered pane", "Board");
    for (int cell = 0; board_ && cell < 64; ++cell) {
      const Accessible item = AtspiClient::CellAt(board_.get(), cell % 8, cell / 8);
      const std::string name = item ? AtspiClient::Name(item.get()) : "";
      for (const char piece : {' ', 'B', 'W'})
        if (name == CellName(std::string(64, piece), cell))
          board[static_cast<std::size_t>(cell)] = piece;
    }
    return board;
  }
  bool WaitForBoard(const std::function<bool(const std::string&)>& wanted) {
    return client_->WaitFor([&] { return wanted(Board()); }, 15s);
  }

  // Whether weston's window manager has made `window` (xdotool's decimal id) the active window
  // of Xwayland's screen, which it does when it gives the window the keyboard.
  static bool IsActive(const std::string& window) {
    const std::optional<std::string> root = RunCommand("xprop -root _NET_ACTIVE_WINDOW");
    const std::size_t at = root ? root->find("0x") : std::string::npos;
    return at != std::string::npos &&
           std::stoul(root->substr(at), nullptr, 16) == std::stoul(window);
  }

  static XServer* outside_;
  static std::string outsideDisplay_;
  static Weston* weston_;
  static AccessibilityBus* bus_;
  static AtspiClient* client_;
  std::filesystem::path config_;
  std::unique_ptr<ChildProcess> game_;
  Accessible application_;
  Accessible board_;
};

XServer* WaylandSession::outside_ = nullptr;
std::string WaylandSession::outsideDisplay_;
Weston* WaylandSession::weston_ = nullptr;
AccessibilityBus* WaylandSession::bus_ = nullptr;
AtspiClient* WaylandSession::client_ = nullptr;

// Through Xwayland: the frame at its size with the hints of its style, a box and a dialog that
// weston's window manager frames with captions, and Exit ends the run with status 0.
TEST_F(WaylandSession, WithAnXDisplayTheGameRunsThroughXwayland) {
  Start(weston_->Session());
  const std::optional<NamedWindow> frame = WaitForWindowOf(game_->Pid(), "Brisol", 15s);
  ASSERT_TRUE(frame) << "no window on Xwayland\n" << ReadText(config_ / "err");
  EXPECT_EQ(frame->geometry.width, kBoardSide);
  EXPECT_GT(frame->geometry.height, kBoardSide);

  // A caption with a close button, and nothing else the style lacks.
  const auto checkCaption = [&](const std::string& name, const std::string& hints) {
    const std::optional<std::string> window =
        WaitForOtherWindowOf(game_->Pid(), frame->id, name, 10s);
    ASSERT_TRUE(window) << "no " << name;
    const std::string motif = PropertyOf(*window, "_MOTIF_WM_HINTS");
    EXPECT_EQ(motif, hints) << name;
    EXPECT_NE(PropertyOf(*window, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"),
              std::string::npos)
        << name;
  };
  ASSERT_TRUE(Choose("How To Play"));
  checkCaption("Brisol", "0x3, 0x24, 0x1a, 0x0, 0x0");
  const Accessible ok = Find("push button", "OK");
  ASSERT_TRUE(ok && AtspiClient::DoAction(ok.get(), "Press"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindowsOf(game_->Pid(), frame->id).empty(); }, 10s));

  ASSERT_TRUE(Choose("Statistics..."));
  checkCaption("Statistics", "0x3, 0x4, 0xa, 0x0, 0x0");
  const Accessible statisticsOk = Find("push button", "OK");
  ASSERT_TRUE(statisticsOk && AtspiClient::DoAction(statisticsOk.get(), "Press"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindowsOf(game_->Pid(), frame->id).empty(); }, 10s));

  ASSERT_TRUE(Choose("Exit"));
  EXPECT_EQ(game_->WaitForExit(10s), 0) << Tail(ReadText(config_ / "err"));
  EXPECT_NE(weston_->Log().find("xserver listening"), std::string::npos);
}

// The person's moves: even columns, and no five rows in a row within a column, so the person
// can complete no line and the computer wins or the board fills.
std::vector<int> HarmlessCells() {
  std::vector<int> cells;
  for (int column : {0, 2, 4, 6})
    for (int row : {0, 1, 3, 4, 6, 7}) cells.push_back(column * 8 + row);
  return cells;
}

// The keys that move the focus cell from the top left corner to `cell` and play it.
std::string KeysToPlay(int cell) {
  std::string keys = "ctrl+Home";
  for (int column = 0; column < cell / 8; ++column) keys += " Right";
  for (int row = 0; row < cell % 8; ++row) keys += " Down";
  return keys + " space";
}

// A keyboard player needs no click through Xwayland either: once a result box has closed, and
// once Statistics has, the frame is active again and the arrow keys and Space play the board.
// weston gives the frame the keyboard only once the box's window has left the compositor
// (Xwayland keeps a closed window's surface for a second, and weston fades it out) and drops
// what is typed before; the case waits for the frame to be active, as a player sees it.
TEST_F(WaylandSession, AfterAResultBoxAndStatisticsTheKeysPlayTheBoardAgain) {
  Start(weston_->Session());
  const std::optional<NamedWindow> frame = WaitForWindowOf(game_->Pid(), "Brisol", 15s);
  ASSERT_TRUE(frame) << "no window on Xwayland\n" << ReadText(config_ / "err");
  ASSERT_TRUE(WaitForBoard([](const std::string& b) { return Count(b, 'W') == 1; }))
      << "no board with the opening ring on the bus";
  const auto frameActive = [&] { return PollUntil([&] { return IsActive(frame->id); }, 10s); };
  ASSERT_TRUE(frameActive()) << "weston did not activate the new frame";

  std::optional<std::string> box;
  for (int cell : HarmlessCells()) {
    const std::string board = Board();
    if (board[static_cast<std::size_t>(cell)] != ' ') continue;
    ASSERT_NO_FATAL_FAILURE(Type(KeysToPlay(cell)));
    PollUntil(
        [&] {
          const std::vector<std::string> others = OtherWindowsOf(game_->Pid(), frame->id);
          if (!others.empty()) box = others.front();
          return box || Count(Board(), 'W') > Count(board, 'W');
        },
        15s);
    if (box) break;
  }
  ASSERT_TRUE(box) << "the game did not end";
  ASSERT_NO_FATAL_FAILURE(Type("Return"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindowsOf(game_->Pid(), frame->id).empty(); }, 10s));
  ASSERT_TRUE(frameActive()) << "the frame did not get the keyboard back after the result box";
  // The next game has just begun: the bottom right corner is free.
  ASSERT_NO_FATAL_FAILURE(Type("ctrl+End space"));
  EXPECT_TRUE(WaitForBoard([](const std::string& b) { return b[63] == 'B'; }))
      << "after the result box the keys did not play the board";

  ASSERT_NO_FATAL_FAILURE(Type("alt+g s"));
  ASSERT_TRUE(WaitForOtherWindowOf(game_->Pid(), frame->id, "Statistics", 10s))
      << "the keys did not reach the menu bar";
  ASSERT_NO_FATAL_FAILURE(Type("Escape"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindowsOf(game_->Pid(), frame->id).empty(); }, 10s));
  ASSERT_TRUE(frameActive()) << "the frame did not get the keyboard back after Statistics";
  const int free = Board()[0] == ' ' ? 0 : 7;
  ASSERT_NO_FATAL_FAILURE(Type(KeysToPlay(free)));
  EXPECT_TRUE(WaitForBoard([&](const std::string& b) { return b[free] == 'B'; }))
      << "after Statistics the keys did not play the board";

  ASSERT_NO_FATAL_FAILURE(Type("alt+g x"));
  EXPECT_EQ(game_->WaitForExit(10s), 0) << Tail(ReadText(config_ / "err"));
}

// Natively, when asked for: the app id is the desktop entry's, and the window's geometry is the
// frame's own size, with no title bar of the toolkit's around it (which would make it 198 x 244
// with a maximize button); Exit ends the run with status 0.
TEST_F(WaylandSession, NativeWhenAskedForWithNoTitleBarOfTheToolkits) {
  std::vector<std::string> environment = weston_->Session();
  environment.push_back("QT_QPA_PLATFORM=wayland");
  environment.push_back("WAYLAND_DEBUG=client");
  Start(environment);
  const std::regex geometry(
      R"(xdg_surface@[0-9]+\.set_window_geometry\(0, 0, ([0-9]+), ([0-9]+)\))");
  std::smatch found;
  std::string err;
  ASSERT_TRUE(PollUntil(
      [&] {
        err = ReadText(config_ / "err");
        return std::regex_search(err, found, geometry);
      },
      15s))
      << err.substr(0, 2000);
  EXPECT_EQ(std::stoi(found[1]), kBoardSide);
  EXPECT_GT(std::stoi(found[2]), kBoardSide);
  EXPECT_LT(std::stoi(found[2]), kBoardSide + 40);
  EXPECT_NE(err.find("set_app_id(\"org.brisol.Brisol\")"), std::string::npos);

  // A box and a dialog open as top-level windows of their own, with their titles, and close.
  for (const auto& [itemName, titleName] :
       {std::pair{"How To Play", "Brisol"}, std::pair{"Statistics...", "Statistics"}}) {
    const std::string item = itemName, title = titleName;
    SCOPED_TRACE(item);
    const auto titles = [&] {
      const std::string log = ReadText(config_ / "err");
      std::size_t count = 0;
      for (std::size_t at = log.find(std::string("set_title(\"") + title + "\")");
           at != std::string::npos;
           at = log.find(std::string("set_title(\"") + title + "\")", at + 1))
        ++count;
      return count;
    };
    const std::size_t before = titles();
    ASSERT_TRUE(Choose(item));
    EXPECT_TRUE(PollUntil([&] { return titles() > before; }, 10s)) << "no window titled " << title;
    const Accessible ok = Find("push button", "OK");
    ASSERT_TRUE(ok);
    AtspiClient::StartAction(ok.get(), "Press");
    EXPECT_TRUE(client_->WaitFor(
        [&] {
          return !AtspiClient::Find(application_.get(), "push button",
                                    [](const std::string& n) { return n == "OK"; });
        },
        10s))
        << "still open";
  }

  ASSERT_TRUE(Choose("Exit"));
  EXPECT_EQ(game_->WaitForExit(10s), 0) << Tail(ReadText(config_ / "err"));
}

}  // namespace
