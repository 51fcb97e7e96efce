#include "ui/app.h"

#include "platform/menu_descr.h"
#include "platform/windef.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/sdi_dec_frame.h"

const TResponseTable<TApp> TApp::ResponseTable = {
    {CM_HOWTOPLAY, &TApp::CmHowToPlay},
    {CM_ABOUT, &TApp::CmAbout},
};

TApp::TApp() : TApplication(kApplicationName, ::Module, kProgramIdentity) {}

TApp::TApp(TResourceData image, std::string fileName)
    : TApplication(kApplicationName, image, std::move(fileName), ::Module, kProgramIdentity) {}

TApp::~TApp() = default;

bool TApp::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TApplication::HandleCommand(id);
}

bool TApp::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TApplication::HandleCommandEnable(ce);
}

void TApp::InitMainWindow() {
  // Every start shows the frame in its normal state, unless it was asked to start hidden or
  // minimized without activation.
  if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOWMINNOACTIVE) nCmdShow = SW_SHOWNORMAL;

  auto* frame = new TSDIDecFrame(nullptr, GetName().c_str(), nullptr, false, nullptr);
  frame->Attr.Style |=
      WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER | WS_DLGFRAME | WS_SYSMENU | WS_MINIMIZEBOX;
  frame->Attr.Style &= ~(WS_CHILD | WS_THICKFRAME | WS_MAXIMIZEBOX);
  frame->SetIcon(this, IDI_APP);
  frame->SetIconSm(this, IDI_APP);
  // The icon drawn for the sizes of a desktop's menus and panels, which the Linux executable
  // carries in this folder of its resource bundle (res/linux/CMakeLists.txt).
  frame->SetIconPictures("icons/1001");
  frame->AssignMenu(IDM_MAIN);
  frame->Attr.AccelTable = IDM_MAIN;
  SetMainWindow(frame);
  GetMainWindow()->SetMenuDescr(TMenuDescr(IDM_MAIN, this));
}

void TApp::CmHowToPlay() {
  char text[256];
  LoadString(IDS_HOWTOPLAY, text, sizeof text);
  MessageBox(GetMainWindow(), text, nullptr, MB_OK);
}

void TApp::CmAbout() {
  TAboutDlg dialog(GetMainWindow(), IDD_ABOUT);
  dialog.Execute();
}
