// The display the toolkit opens, settled before it starts: Qt's part of it, which platform
// plugin QT_QPA_PLATFORM asks for and which are installed, so that what Qt would abort on is
// one line; and the choice of X or Wayland (linux/display_choice.h) handed to Qt as its
// platform.
#include "platform/display_check.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <cstdlib>
#include <optional>

#include "platform/core/terminal_text.h"
#include "platform/linux/display_choice.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A list of folders in a variable of the environment.
QStringList Folders(const char* variable) {
  return QString::fromStdString(Variable(variable)).split(u':', Qt::SkipEmptyParts);
}

// The names of the toolkit's platform plugins installed where it looks for them (its own
// plugin folder, QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH), as their metadata gives them,
// in lower case: the toolkit matches them without regard to case.
QStringList InstalledPlatforms() {
  QStringList folders = Folders("QT_QPA_PLATFORM_PLUGIN_PATH");
  QStringList pluginFolders = Folders("QT_PLUGIN_PATH");
  pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : pluginFolders) folders << folder + QStringLiteral("/platforms");
  QStringList names;
  for (const QString& folder : folders) {
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(folder + u'/' + file).metaData();
      for (const auto& key :
           meta.value(QStringLiteral("MetaData")).toObject().value(u"Keys").toArray())
        names << key.toString().toLower();
    }
  }
  return names;
}

// The first platform QT_QPA_PLATFORM names ("xcb:option;wayland": platforms tried in turn, each
// with its options) that is installed, without its options; empty when there is none.
QString FirstInstalledPlatform(const std::string& variable, const QStringList& installed) {
  for (const QString& entry : QString::fromStdString(variable).split(u';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(u':', 0, 0);
    if (installed.contains(name.toLower())) return name;
  }
  return {};
}

}  // namespace

std::string DisplayProblem() {
  // The installed plugins are read from their files only when the choice needs them.
  std::optional<QStringList> installed;
  const auto platforms = [&installed]() -> const QStringList& {
    if (!installed) installed = InstalledPlatforms();
    return *installed;
  };
  const std::string variable = Variable("QT_QPA_PLATFORM");
  TDisplayServer requested = TDisplayServer::Any;
  if (!variable.empty()) {
    const QString platform = FirstInstalledPlatform(variable, platforms());
    if (platform.isEmpty())
      return "QT_QPA_PLATFORM=" + QuotedForTerminal(variable, '"') +
             " names no platform plugin of Qt's that is installed";
    if (platform == QStringLiteral("xcb"))
      requested = TDisplayServer::X;
    else if (platform.startsWith(QStringLiteral("wayland")))
      requested = TDisplayServer::Wayland;
    else
      return {};  // a platform of no display server, the tests' offscreen one say
  }
  const DisplayChoice choice = ChooseDisplay(LookAtDisplays(requested, [&platforms] {
    return platforms().contains(QStringLiteral("wayland"))
               ? std::string()
               : "Qt's Wayland platform plugin is not installed (package qt6-wayland)";
  }));
  if (!choice.problem.empty()) return choice.problem;
  // A Wayland plugin asked for by name ("wayland-egl", say) stays the toolkit's choice; a native
  // run draws no title bars of its own, so only the compositor's decorations show.
  if (choice.server == TDisplayServer::X) setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (choice.server == TDisplayServer::Wayland && requested != TDisplayServer::Wayland)
    setenv("QT_QPA_PLATFORM", "wayland", 1);
  if (choice.server == TDisplayServer::Wayland)
    setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 1);
  return {};
}
