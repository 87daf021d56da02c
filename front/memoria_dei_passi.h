// Step mode's own memory. In the program, what the recorder and the layout
// of the frames allocate comes from a heap of its own while an Ambito lives
// (allocazione.cpp replaces the ordinary allocation there to give it), so
// that the list's nodes, each allocated between two operations' frames,
// lie one after another in memory as they do without step mode, and a walk
// over them keeps its pace. Where nothing replaces the allocation (the
// tests), an Ambito changes nothing.
#ifndef FRONT_MEMORIA_DEI_PASSI_H
#define FRONT_MEMORIA_DEI_PASSI_H

namespace memoriaDeiPassi {

// While one lives, what is allocated is step mode's.
class Ambito {
 public:
  Ambito() noexcept;
  ~Ambito();
  Ambito(const Ambito&) = delete;
  Ambito& operator=(const Ambito&) = delete;
  Ambito(Ambito&&) = delete;
  Ambito& operator=(Ambito&&) = delete;
};

// True while an Ambito lives.
bool inAmbito() noexcept;

// True where p is a block of step mode's own heap. Defined with the
// program's operator new (allocazione.cpp): always false where a sanitizer
// keeps its own allocation, or where something else has replaced operator
// new over the program's (valgrind).
bool nelMucchio(const void* p) noexcept;

}  // namespace memoriaDeiPassi

#endif  // FRONT_MEMORIA_DEI_PASSI_H
