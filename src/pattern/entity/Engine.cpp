/*
 * Turns the refusals decided by the templates in Engine.h into exceptions. Keys and values arrive
 * already rendered as text, so nothing here depends on a member type. Conflicts with something
 * existing raise the name-in-use exception, unacceptable arguments the range exception. Each
 * function must throw: the header declares them noreturn, and callers go straight on to insert or
 * dereference.
 */
#include <pattern/entity/Engine.h>

namespace Pattern {

// Both values have the same type, so swapping them compiles silently: requested comes first, then
// current. The underscore is added here, so a param of "slot" reads "_slot".
void throwReinstantiation(Miv::Name const& name, char const* param, Miv::String8 const& requested,
                          Miv::String8 const& current) {
  Miv::throwNameInUseException("Reinstantiating the entity with name " + Miv::valueToStrep(name).str() +
                               " where constructor parameter attribute _" + param + " has a different value of " +
                               requested.str() + " than the current value of " + current.str() + " not allowed");
}

// Owned collections report by name through this overload; NodeMap, which stores only an attribute
// id, uses the other.
void throwDuplicateKey(char const* collection, Miv::String8 const& key) {
  Miv::throwNameInUseException(std::string("an entity with key ") + key.str() + " is already in " + collection);
}

// Raised before the node touches its member, so a refused request leaves the node unchanged.
void throwNodeKey(Miv::String8 const& held, Miv::String8 const& requested) {
  Miv::throwRangeException("a collection node keeps its key " + held.str() + "; a member with key " + requested.str() +
                           " not allowed");
}

void throwNullParameter(char const* param, char const* attribute) {
  // The std::string wrapper is needed because two char pointers cannot be added.
  Miv::throwRangeException(std::string("null _") + param + " parameter to mutator for " + attribute + " not allowed\"");
}

void throwDuplicateKey(Miv::AttributeId collection, Miv::String8 const& key) {
  Miv::throwNameInUseException("a member with key " + key.str() + " is already in attribute " +
                               std::to_string(collection));
}

// NodeMap::create calls this before asking the node for its key, since a reference set's node
// reads the key through the target.
void throwNullMember(Miv::AttributeId collection) {
  Miv::throwRangeException("null member for attribute " + std::to_string(collection) + " not allowed");
}

}  // namespace Pattern
