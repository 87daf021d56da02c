// Characters measured as on the program's terminal: the POSIX console
// chooses a UTF-8 LC_CTYPE at start, and a test of widths does the same
// before it runs. (The Windows build measures them with its own table.)
#ifndef TESTS_LOCALE_UTF8_H
#define TESTS_LOCALE_UTF8_H

#include <gtest/gtest.h>

#include <clocale>

class LocaleUtf8 : public testing::Environment {
 public:
  void SetUp() override {
#ifndef _WIN32
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
#endif
  }
};

#endif  // TESTS_LOCALE_UTF8_H
