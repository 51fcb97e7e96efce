#include "ui/about_dlg.h"

#include <cstdio>
#include <cstring>

#include "platform/message_box.h"
#include "platform/static.h"
#include "res/resource.h"
#include "ui/project_rc_version.h"
#include "ui/version_line.h"

namespace {

// The dialog's TStatic of control `id`. A dialog object that runs again reuses the ones its
// first run made, so no two objects ever share one control.
TStatic* StaticOf(TDialog& dialog, int id) {
  for (TWindow* child : dialog.Children()) {
    auto* control = dynamic_cast<TStatic*>(child);
    if (control && control->GetId() == id) return control;
  }
  return new TStatic(&dialog, id, 255);
}

}  // namespace

TAboutDlg::TAboutDlg(TWindow* parent, unsigned resourceId, TModule* module)
    : TDialog(parent, resourceId, module) {}

TAboutDlg::~TAboutDlg() {
  Destroy(IDCANCEL);
}

void TAboutDlg::SetupWindow() {
  // Made before the base set-up, which attaches each to the template's control of its id.
  TStatic* version = StaticOf(*this, IDC_VERSION);
  TStatic* copyright = StaticOf(*this, IDC_COPYRIGHT);
  TStatic* specialBuild = StaticOf(*this, IDC_SPECIALBUILD);
  TDialog::SetupWindow();

  TProjectRCVersion versionInfo(GetModule());
  const char* productName = nullptr;
  const char* productVersion = nullptr;
  if (versionInfo.QueryProductName(productName) &&
      versionInfo.QueryProductVersion(productVersion)) {
    char templateText[128] = "";
    version->GetWindowTextA(templateText, sizeof templateText);
    version->SetWindowTextA(VersionLine(productName, templateText, productVersion).c_str());
  }
  const char* text = nullptr;
  if (versionInfo.QueryCopyright(text)) copyright->SetWindowTextA(text);
  if (versionInfo.QuerySpecialBuild(text)) specialBuild->SetWindowTextA(text);
}
