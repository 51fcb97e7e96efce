#pragma once
// The program's application object and main frame on the program's resources (carried by the
// test executable), made but not run, with an application data folder of its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ui/app.h"
#include "ui/brisol_window.h"
// Windows' headers after the program's. The tests call API members that the system's macros
// would rename, so those macros are taken back out here.
#include "platform/win32/win32.h"
#undef MessageBox
#undef LoadString
#undef FindResource
#undef GetWindowText
#undef SetWindowText

// Ends a message loop that nothing else ends, with the code 99, after two seconds: a run the
// program fails to end makes its case fail instead of hanging.
inline void QuitIfStillRunning() {
  SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostQuitMessage(99);
  });
}

// Modal runs seen from inside: a timer finds the dialog or box (the system's dialog class) once
// it is up and hands it to a step of the test, `modalStep`.
inline std::function<void(HWND)> modalStep;

inline BOOL CALLBACK FindDialog(HWND hwnd, LPARAM found) {
  wchar_t name[16] = L"";
  GetClassNameW(hwnd, name, 16);
  if (std::wstring(name) == L"#32770" && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

inline void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog) return;
  KillTimer(nullptr, timer);
  const std::function<void(HWND)> step = std::move(modalStep);
  step(dialog);
  // A dialog the step should have ended but did not ends with -2 a little later, so the case
  // fails instead of hanging.
  SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR stuck, DWORD) {
    KillTimer(nullptr, stuck);
    HWND still = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&still));
    if (still) EndDialog(still, -2);
  });
}

// Runs `execute` (which shows a modal dialog) with `step` called on the dialog once it shows.
inline int WithDialog(const std::function<void(HWND)>& step, const std::function<int()>& execute) {
  modalStep = step;
  SetTimer(nullptr, 0, 20, OnTimer);
  return execute();
}

class TTestApp : public TApp {
 public:
  using TApp::InitMainWindow;
};

class WindowsApp : public ::testing::Test {
 protected:
  void SetUp() override {
    appData_ = std::filesystem::temp_directory_path() /
               ("brisol-app-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(appData_);
    std::filesystem::create_directories(appData_);
    _wputenv_s(L"APPDATA", appData_.wstring().c_str());
    app_ = std::make_unique<TTestApp>();
    app_->InitMainWindow();
    ASSERT_TRUE(app_->GetMainWindow()->Create());
    frame_ = HwndOf(app_->GetMainWindow()->GetHandle());
    board_ = dynamic_cast<TBrisolWindow*>(app_->GetMainWindow()->GetClientWindow());
    ASSERT_NE(board_, nullptr);
    boardHwnd_ = HwndOf(board_->GetHandle());
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    app_.reset();
    std::filesystem::remove_all(appData_);
  }
  std::filesystem::path Ini() const { return appData_ / "BRISOL.INI"; }

  std::filesystem::path appData_;
  std::unique_ptr<TTestApp> app_;
  HWND frame_ = nullptr;
  TBrisolWindow* board_ = nullptr;
  HWND boardHwnd_ = nullptr;
};
