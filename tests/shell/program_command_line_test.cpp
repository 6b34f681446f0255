// The built program on its command line: help and version answer without a
// display, and a command line it cannot follow ends it with one line on
// standard error and status 2 on its own, before a window waits for the
// player.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv {
namespace {

struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

// Runs `orvane` beside the built data files with no display but the
// offscreen one, in a home of its own.
Outcome RunProgram(const QStringList& args, const test::TempDir& home, bool quitAfterDraw = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.path()));  // private, as Qt wants it
  if (quitAfterDraw) env.insert("ORVANE_QUIT_AFTER_DRAW", "1");
  else env.remove("ORVANE_QUIT_AFTER_DRAW");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString(test::ProgramDir() + "orvane"), args);
  // A program that opened its window would wait here for the player.
  if (!program.waitForFinished(60'000)) {
    program.kill();
    program.waitForFinished();
    return {};
  }
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

TEST(ProgramCommandLine, RefusesWhatItCannotFollowWithOneLineAndStatus2) {
  test::TempDir home;
  home.Write("blocker", "a file where a folder should be");
  const QString folder = QString::fromStdString(home / "player");
  struct Case {
    QStringList args;
    QString line;
  };
  const Case cases[] = {
      {{"--bogus"}, "orvane: unknown option '--bogus' (see --help)\n"},
      {{"--deal", "12x"}, "orvane: --deal expects a deal number of 1 to 13 digits, not '12x'\n"},
      {{"--game", "7", "--data-folder", folder},
       "orvane: game 7 is not in the catalogue " + QString::fromStdString(test::ProgramDir()) + "GAMES.DAT\n"},
      {{"--data-folder", QString::fromStdString(home / "blocker/sub")},
       "orvane: cannot create or write the data folder '" + QString::fromStdString(home / "blocker/sub") + "'\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = RunProgram(c.args, home);
    EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "");
  }
}

TEST(ProgramCommandLine, HelpAndVersionAnswerWithoutADisplay) {
  test::TempDir home;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(env);
  for (const QString& option : {QString("--version"), QString("--help")}) {
    program.start(QString::fromStdString(test::ProgramDir() + "orvane"), {option});
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitCode(), 0) << option.toStdString();
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith(option == "--version" ? "Orvane 2003 1.6\n" : "Usage: orvane ")) << out.toStdString();
  }
}

// The options accepted, the program starts, draws its table, and (asked to
// by the timing switch) ends; the first start writes its players into the
// named folder.
TEST(ProgramCommandLine, AGameDealAndFolderItCanFollowStartTheTable) {
  test::TempDir home;
  home.Write("player/Cfg.dat", "[Preference]\nDeal_Animation=N\n");  // no need to watch the deal
  const Outcome r = RunProgram({"--game", "180", "--deal", "1234567890123", "--data-folder",
                                QString::fromStdString(home / "player")},
                               home, true);
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_NE(home.Read("player/Cfg.dat").find("User001=Player 1"), std::string::npos) << home.Read("player/Cfg.dat");
  EXPECT_FALSE(home.Exists("data")) << "the usual data folder is left alone";
}

}  // namespace
}  // namespace orv
