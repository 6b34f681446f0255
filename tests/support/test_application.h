// The QApplication of a window test's fixture: Qt needs one before any
// widget, with an argument list that outlives it.
#pragma once

#include <QApplication>

namespace orv::test {

struct TestApplication {
  int argc = 1;
  char name[7] = "orvane";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
};

}  // namespace orv::test
