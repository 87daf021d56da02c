// Redirects a standard stream to a string for the lifetime of the object.
#ifndef TESTS_CATTURA_H
#define TESTS_CATTURA_H

#include <iostream>
#include <sstream>
#include <string>

class Cattura {
 public:
  explicit Cattura(std::ios& flusso) : flusso_(flusso), precedente_(flusso.rdbuf(testo_.rdbuf())) {}
  ~Cattura() { flusso_.rdbuf(precedente_); }
  Cattura(const Cattura&) = delete;
  Cattura& operator=(const Cattura&) = delete;
  Cattura(Cattura&&) = delete;
  Cattura& operator=(Cattura&&) = delete;

  // What was written since the last call.
  std::string prendi() {
    std::string scritto = testo_.str();
    testo_.str({});
    return scritto;
  }

 private:
  std::ios& flusso_;
  std::stringstream testo_;
  std::streambuf* precedente_;
};

#endif  // TESTS_CATTURA_H
