/*
 * Keeps pairs of full name and entity, and turns references into text and back: writing takes the
 * name from the entity itself, while reading looks it up in the given directory or the process's,
 * so an entity must be entered before text can name it.
 */
#include <miv/genericif/Reference.h>

#include <algorithm>

#include <miv/types/MivType.h>

namespace Miv {

Dir& Dir::process() {
  // Never freed: entities named here may be released by other libraries' static destructors.
  static auto* dir = new Dir;
  return *dir;
}

// The old entry of that name goes first, so a name occurs at most once and entity() can stop at
// its first match. The entry holds a copy of the name, which does not follow a later change of the
// entity's full name.
void Dir::entityIs(Ptr<Entity> const& entity) {
  if (!entity) return;
  String8 const name = entity->fullName();
  entityDel(name);
  entries_.emplace_back(name, entity);
}

void Dir::entityDel(StringN const& fullName) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](auto const& e) { return e.first == fullName; }),
                 entries_.end());
}

Ptr<Entity> Dir::entity(StringN const& fullName) const {
  for (auto const& [name, entity] : entries_) {
    if (name == fullName) return entity;
  }
  return nullptr;
}

String8 valueToStrep(Ptr<Entity const> const& reference) {
  return reference ? valueToStrep(static_cast<StringN const&>(reference->fullName())) : String8("None");
}

Ptr<Entity> sequenceToValueOfPtr(TextIt& it, TextIt const& end, Entity const*, Dir const* dir) {
  skipBlanks(it, end);
  constexpr std::string_view none = "None";
  // The length is tested first, so the view never reaches past end on a short text such as No.
  if (static_cast<std::size_t>(end - it) >= none.size() && std::string_view(it, none.size()) == none) {
    it += none.size();
    return nullptr;
  }
  String8 const name = sequenceToValue(it, end, static_cast<String8*>(nullptr));
  Ptr<Entity> e = (dir ? *dir : Dir::process()).entity(name);
  if (!e) throwRangeException("no entity named " + name.str());
  return e;
}

void cannotConvert(TextIt const& begin, TextIt const& end, MivType const* type) {
  throwRangeException("cannot convert " + std::string(begin, end) + " to " +
                      (type ? type->fullTypeName().str() : std::string("an entity")));
}

}  // namespace Miv
