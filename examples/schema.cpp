// Prints the schema that the model library declares when it is loaded: a line naming the columns,
// then for every type, in the order of its declaration, every attribute of its attribute queue,
// one line each:
//
//   type|id|name|value type|key type|flag words|introspection flags|origin
//   type|id|name|value type|key type or -|0xword0,0xword1|0xintrospection flags|own or inherited
#include <cstdio>
#include <string>

#include <invryx/InvRyx.h>
#include <miv/types/Introspection.h>

namespace {

std::string nameOf(Miv::MivType const* type) { return type ? type->fullTypeName().str() : "-"; }

}  // namespace

int main() {
  // Loaded already, as a library this program links with; this only makes the link explicit.
  Inventory::PciRyx::_fwkType();
  Miv::IntrospectionRegistry const* registry = Miv::IntrospectionReactor::global()->target();
  if (!registry) {
    std::fputs("no introspection registry attached\n", stderr);
    return 1;
  }
  std::puts("type|id|name|value type|key type|flag words|introspection flags|origin");
  for (Miv::MivType const* type : registry->types()) {
    for (Miv::Ptr<Miv::MivAttr> const& attr : type->attributes()) {
      std::printf("%s|%d|%s|%s|%s|0x%x,0x%x|0x%x|%s\n", nameOf(type).c_str(), attr->id(), attr->name().c_str(),
                  nameOf(attr->valueType()).c_str(), nameOf(attr->keyType()).c_str(), attr->flags().word0, attr->flags().word1,
                  unsigned{attr->introspectionFlags()}, attr->original() ? "inherited" : "own");
    }
  }
  return 0;
}
