// The asset table linked into the program: the front end's build output,
// packed by paxelon-pack (host/packer) at build time.
#pragma once

#include "host/assets/store.h"

namespace paxelon::assets {

// Defined in the generated table source; valid for the whole program run.
const Store& builtin_store();

}  // namespace paxelon::assets
