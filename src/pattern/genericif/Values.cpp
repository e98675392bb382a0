#include <pattern/genericif/Values.h>

#include <string>

#include <miv/genericif/Reference.h>

namespace Pattern::GenericIf {

void throwNoTextForm(Miv::StringN const& text, Miv::MivType const* type) {
  Miv::cannotConvert(text.begin(), text.end(), type);
}

unsigned long long readNumber(Miv::TextIt& it, Miv::TextIt const& end, unsigned long long max, char const* what) {
  long long const n = Miv::sequenceToValue(it, end, static_cast<long long*>(nullptr));
  if (n < 0 || static_cast<unsigned long long>(n) > max) Miv::throwRangeException(std::string(what) + " out of range");
  return static_cast<unsigned long long>(n);
}

}  // namespace Pattern::GenericIf
