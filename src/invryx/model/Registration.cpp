#include <invryx/model/Registration.h>

// The schema declarations are added with the introspection registry.
void mivInitInvRyx() {}
void mivInitInvFpga() {}
