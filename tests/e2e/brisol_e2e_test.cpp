// What only the Linux executable has, end to end: the toolkit's own command-line options, a
// program whose file is replaced while it runs (Windows keeps a running program's file), and
// what a desktop's launcher and task bar read of the window: the end of the launch notice and
// the name of the window's icon.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game_fixture.h"
#include "window_manager.h"

namespace {

using LinuxEndToEnd = GameEndToEnd;

// The toolkit's own options are not the program's: -reverse would mirror the menu bar, putting
// Game at the right. It is refused like any other argument, before a window opens.
TEST_F(LinuxEndToEnd, ToolkitOptionsOnTheCommandLineChangeNothing) {
  game_ =
      std::make_unique<ChildProcess>(Executable(), std::vector<std::string>{"QT_QPA_PLATFORM=xcb"},
                                     std::vector<std::string>{"-reverse"});
  EXPECT_EQ(game_->WaitForExit(10s), 2);
  EXPECT_TRUE(VisibleWindowsOf(game_->Pid()).empty());
}

// A package upgrade replaces the executable while the game runs: About still describes the
// program that is running, not the file now at its path.
TEST_F(LinuxEndToEnd, AboutDescribesTheRunningProgramAfterItsFileIsReplaced) {
  const std::filesystem::path copy = RunDir() / "brisol";
  std::filesystem::copy_file(Executable(), copy);
  ASSERT_NO_FATAL_FAILURE(Start({}, copy.string()));
  std::filesystem::remove(copy);
  std::ofstream(copy) << "#!/bin/sh\n";
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  ExpectTheAboutBoxsVersionLine();
}

// The launch notices sent on the X server that DISPLAY names (the startup-notification
// protocol: a message in 20-byte pieces to the root window, a _NET_STARTUP_INFO_BEGIN piece and
// _NET_STARTUP_INFO ones up to a zero byte), as a launcher listens to them.
class StartupNotices {
 public:
  StartupNotices() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    begin_ = Atom("_NET_STARTUP_INFO_BEGIN");
    more_ = Atom("_NET_STARTUP_INFO");
  }
  ~StartupNotices() { xcb_disconnect(connection_); }
  StartupNotices(const StartupNotices&) = delete;
  StartupNotices& operator=(const StartupNotices&) = delete;

  // The whole messages that have arrived so far.
  const std::vector<std::string>& Messages() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->format == 8 && (message->type == begin_ || message->type == more_)) {
          if (message->type == begin_) partial_.clear();
          const char* bytes = reinterpret_cast<const char*>(message->data.data8);
          const std::size_t length = strnlen(bytes, 20);
          partial_.append(bytes, length);
          if (length < 20) messages_.push_back(std::exchange(partial_, {}));
        }
      }
      std::free(event);
    }
    return messages_;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t begin_ = XCB_ATOM_NONE, more_ = XCB_ATOM_NONE;
  std::string partial_;
  std::vector<std::string> messages_;
};

// A launcher that started the game from its desktop entry (StartupNotify=true) shows it as
// starting until the game says it is up: the game ends the notice once its window shows. A
// task bar names a minimized window by its icon's name, the title.
TEST_F(LinuxEndToEnd, TheWindowEndsTheLaunchNoticeAndNamesItsIcon) {
  StartupNotices notices;
  const std::string id = "brisol-test-" + std::to_string(::getpid()) + "_TIME0";
  environment_.push_back("DESKTOP_STARTUP_ID=" + id);
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string removal = "remove: ID=" + id;
  EXPECT_TRUE(PollUntil(
      [&] {
        const std::vector<std::string>& messages = notices.Messages();
        return std::find(messages.begin(), messages.end(), removal) != messages.end();
      },
      10s))
      << "no \"" << removal << "\" among " << notices.Messages().size() << " notices";
  EXPECT_EQ(PropertyOf(window_, "_NET_WM_ICON_NAME"), "\"Brisol\"");
}

}  // namespace
