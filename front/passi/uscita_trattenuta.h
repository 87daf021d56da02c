// What the list writes while step mode records one of its operations (its
// messages, the words visualizzaLista writes), held back from std::cout
// until the operation's frames have been shown: on the screen it comes
// after them, as the operation ends with it. The text is kept in storage
// that the next operation reuses.
#ifndef FRONT_PASSI_USCITA_TRATTENUTA_H
#define FRONT_PASSI_USCITA_TRATTENUTA_H

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

class UscitaTrattenuta : public std::streambuf {
 public:
  UscitaTrattenuta() = default;
  ~UscitaTrattenuta() override { restituisci(); }
  UscitaTrattenuta(const UscitaTrattenuta&) = delete;
  UscitaTrattenuta& operator=(const UscitaTrattenuta&) = delete;
  UscitaTrattenuta(UscitaTrattenuta&&) = delete;
  UscitaTrattenuta& operator=(UscitaTrattenuta&&) = delete;

  // From now on, what is written to flusso is held back here, in place of
  // what was held before.
  void trattieni(std::ostream& flusso);

  // The stream writes where it did again; what was held stays here.
  void restituisci() noexcept;

  // What was held back since the last call (or since trattieni), as far as
  // it is still held.
  std::string_view nuovo() noexcept;

  // Writes what was held to the stream it was held from, and forgets it. A
  // write that fails leaves its mark on the stream, and goes no further.
  void scrivi() noexcept;

 protected:
  // Memory that runs out while text is held back fails the write, as a
  // full device does.
  int_type overflow(int_type carattere) override;
  std::streamsize xsputn(const char* testo, std::streamsize quanti) override;

 private:
  std::string testo_;
  std::size_t letto_ = 0;  // of testo_, by nuovo
  std::ostream* flusso_ = nullptr;
  std::streambuf* prima_ = nullptr;
  bool trattiene_ = false;
};

#endif  // FRONT_PASSI_USCITA_TRATTENUTA_H
