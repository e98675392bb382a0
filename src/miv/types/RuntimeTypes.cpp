// The type objects of the runtime's own types: the entity base, names and the built-in values.
// Each is made on first use with its type node and attributes, quietly: they are the runtime's,
// not a library's declarations.
#include <miv/types/Introspection.h>

namespace Miv {

namespace {

/// `made` is the new type object, of the class that makes its views or wrappers.
MivType* makeType(MivType*& slot, MivType* made, char const* fullName, unsigned size, bool entity) {
  IntrospectionReactor::Quiet quiet;
  auto* type = made;
  type->referencesLeak();
  slot = type;
  type->sizeIs(size);
  if (entity) {
    type->isEntityIs(true);
  } else {
    type->isValueIs(true);
  }
  type->hasGenericIfSupportIs(true);
  MivType::typeNodeIs(type, Name(fullName));
  return type;
}

MivType* plainType(char const* shortName) { return new MivType(Name(shortName), nullptr, nullptr, {}); }

MivType* entityType = nullptr;
MivType* nameType = nullptr;
MivType* ptrInterfaceType = nullptr;
MivType* listType = nullptr;

template <class T>
MivType* builtinType = nullptr;

template <class T>
constexpr char const* builtinName = nullptr;
template <>
constexpr char const* builtinName<bool> = "Builtin<bool>";
template <>
constexpr char const* builtinName<unsigned char> = "Builtin<unsigned char>";
template <>
constexpr char const* builtinName<unsigned short> = "Builtin<unsigned short>";
template <>
constexpr char const* builtinName<unsigned int> = "Builtin<unsigned int>";
template <>
constexpr char const* builtinName<double> = "Builtin<double>";
template <>
constexpr char const* builtinName<String8> = "Builtin<Miv::String8>";

}  // namespace

template <class T>
MivType* Builtin<T>::_fwkType() {
  if (MivType* t = builtinType<T>) return t;
  std::string full = std::string("Miv::") + builtinName<T>;
  return makeType(builtinType<T>, new ValueType<Builtin<T>>(Name(builtinName<T>)), full.c_str(), sizeof(T), false);
}

template class Builtin<bool>;
template class Builtin<unsigned char>;
template class Builtin<unsigned short>;
template class Builtin<unsigned int>;
template class Builtin<double>;
template class Builtin<String8>;

MivType* Name::_fwkType() {
  if (nameType) return nameType;
  return makeType(nameType, new ValueType<NameGenericIf>(Name("Name")), "Miv::Name", sizeof(Name), false);
}

MivType* boolTypeObject() { return Builtin<bool>::_fwkType(); }

/// The type of every counted object: the last that an entity view's voidPtrIs accepts.
MivType* PtrInterface::_fwkType() {
  if (ptrInterfaceType) return ptrInterfaceType;
  return makeType(ptrInterfaceType, plainType("PtrInterface"), "Miv::PtrInterface", sizeof(PtrInterface), false);
}

/// The type of the generic interface's argument lists.
MivType* GenericIf::List::_fwkType() {
  if (listType) return listType;
  return makeType(listType, plainType("List"), "Miv::GenericIf::List", sizeof(List), false);
}

/// The entity base's attributes, which every entity type inherits: its name, the attribute-log
/// adapter that serves a message channel, and whether it has an attribute-log interface.
MivType* Entity::_fwkType() {
  if (entityType) return entityType;
  MivType* t = makeType(entityType, plainType("Entity"), "Miv::Entity", sizeof(Entity), true);
  IntrospectionReactor::Quiet quiet;
  t->constructorArgNameQEnq(Name("name"));
  t->constructorArgTypeQEnq(Name("Miv::Name"));
  t->plainAttrIs(Name("name"), Name::_fwkType(), nullptr, {0x220109, 0x40000400}, 2, 130);
  t->plainAttrIs(Name("mivNboAttrLogSaForMsgChannel"), t, nullptr, {0x8220001, 0x400}, 0, 153);
  t->plainAttrIs(Name("mivHasAttrLogInterface"), Builtin<bool>::_fwkType(), nullptr, {0x22001, 0x400}, 8, 154);
  return t;
}

}  // namespace Miv
