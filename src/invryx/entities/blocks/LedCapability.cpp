#include <invryx/entities/blocks/LedCapability.h>

#include <ostream>

#include <miv/core/Exception.h>

namespace Inventory {

namespace {

using It = Miv::String8::IteratorConst;

/// Reads one item's value; a malformed value is reported as the named attribute's error.
template <class T>
T readItem(It& it, It const& end, Miv::String8 const& name) {
  try {
    return Miv::sequenceToValue(it, end, static_cast<T*>(nullptr));
  } catch (Miv::RangeException const& error) {
    Miv::rethrowFromDeserializeAttr(error, name);
  }
}

}  // namespace

Miv::MivType* LedCapability::fwkType() const { return _fwkType(); }

LedCapability::LedCapability(It& it, It const& end) {
  for (char const* token : {" Value", " (", " 'Inventory::LedCapability'", " ,", " **", " {"}) {
    Miv::needString(it, end, token);
  }
  for (bool first = true;; first = false) {
    Miv::needString(it, end, " ");
    if (it == end) Miv::throwRangeException("premature end of value type LedCapability");
    if (*it == '}') {
      Miv::needString(it, end, "} ");
      Miv::needString(it, end, ") ");
      return;
    }
    if (!first) Miv::needString(it, end, ", ");
    Miv::String8 const name = Miv::sequenceToValue(it, end, static_cast<Miv::String8*>(nullptr));
    Miv::needString(it, end, " : ");
    if (name.view() == "blue") {
      blue_ = readItem<bool>(it, end, name);
    } else if (name.view() == "blueLedOffset") {
      blueLedOffset_ = static_cast<U32>(readItem<long long>(it, end, name));
    } else {
      Miv::throwRangeException("LedCapability has no such attribute: " + name.str());
    }
  }
}

Miv::String8 valueToStrep(LedCapability const& value) {
  return Miv::String8("Value('Inventory::LedCapability', ** {'blue': ") + Miv::valueToStrep(value.blue()) +
         ", 'blueLedOffset': " + Miv::valueToStrep(static_cast<unsigned long long>(value.blueLedOffset())) + "})";
}

std::ostream& operator<<(std::ostream& out, LedCapability const& value) {
  Miv::String8 const text = valueToStrep(value);
  return out.write(text.c_str(), static_cast<std::streamsize>(text.size()));
}

}  // namespace Inventory
