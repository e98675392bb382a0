#include <invryx/entities/blocks/NmiHandlerType.h>

#include <ostream>

#include <miv/core/Exception.h>

namespace Inventory {

namespace {

struct Enumerator {
  NmiHandlerType value;
  char const* name;
};

// The values and their names from the list; each row's id is its value's number.
#define INVRYX_ENUMERATOR(id, kind, name, Name, Value, Key) {NmiHandlerType::name, #name},
#define INVRYX_ENUMERATOR_NUMBER(id, kind, name, Name, Value, Key) \
  static_assert(static_cast<U32>(NmiHandlerType::name) == id, "the list gives " #name " another number");

constexpr Enumerator enumerators[] = {INVRYX_NMI_HANDLER_TYPE_VALUES(INVRYX_ENUMERATOR)};
INVRYX_NMI_HANDLER_TYPE_VALUES(INVRYX_ENUMERATOR_NUMBER)

}  // namespace

bool mivNames(NmiHandlerType, U32 number) {
  for (Enumerator const& e : enumerators) {
    if (static_cast<U32>(e.value) == number) return true;
  }
  return false;
}

NmiHandlerType NmiHandlerTypeInstance(unsigned int number) {
  if (!mivNames(NmiHandlerType{}, number)) Miv::throwRangeException("NmiHandlerType");
  return static_cast<NmiHandlerType>(number);
}

NmiHandlerType NmiHandlerTypeInstance(Miv::String8 name) {
  for (Enumerator const& e : enumerators) {
    if (name.view() == e.name) return e.value;
  }
  Miv::throwRangeException("NmiHandlerType");
}

Miv::String8 stringValue(NmiHandlerType value) {
  for (Enumerator const& e : enumerators) {
    if (e.value == value) return Miv::String8(e.name);
  }
  return Miv::format("NmiHandlerType(%d)", static_cast<int>(value));
}

Miv::String8 valueToStrep(NmiHandlerType const& value) { return Miv::String8("'") + stringValue(value) + "'"; }

std::ostream& operator<<(std::ostream& out, NmiHandlerType value) {
  Miv::String8 const text = stringValue(value);
  return out.write(text.c_str(), static_cast<std::streamsize>(text.size()));
}

NmiHandlerType sequenceToValue(Miv::String8::IteratorConst& it, Miv::String8::IteratorConst const& end,
                               NmiHandlerType*) {
  return NmiHandlerTypeInstance(Miv::sequenceToValue(it, end, static_cast<Miv::String8*>(nullptr)));
}

}  // namespace Inventory
